/*
 * Gathers cards of equal rank on a pile and clears them away in fours.
 */
#include "games/common/rank_sets.h"

#include "games/common/pile_kinds.h"

namespace baize::games {

RuleSettings RankSetPile() {
  return BuildRuns(Take::SINGLE, Drop::ANY, DropEmpty::ANY).SetAutoDrop().DropIf([](const DropAttempt& drop) {
    return !drop.top || drop.card.value == drop.top.value;
  });
}

void RemoveRankSets(PileRange piles) {
  for (Pile& pile : piles) {
    // Only the number is checked here; equal ranks are ensured by the drop test of RankSetPile.
    if (pile.GetSize() >= RANK_SET_SIZE) pile.Delete(RANK_SET_SIZE);
  }
}

}  // namespace baize::games
