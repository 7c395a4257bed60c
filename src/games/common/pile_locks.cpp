/*
 * Supplies tests that rule settings call when a card is lifted or laid. The tests made for a group
 * of piles keep only the group and look at the piles anew on each attempt, so a lock opens by
 * itself.
 */
#include "games/common/pile_locks.h"

#include <algorithm>

#include "engine/card_game.h"

namespace baize::games {

bool LeavesBottomCard(const TakeAttempt& take) { return take.pos > 0; }

TakeTest TakenOnceEmpty(PileGroup piles) {
  return [piles](const TakeAttempt& take) { return take.game.Stacks(piles).AllEmpty(); };
}

DropTest OpensOnceEmpty(PileGroup piles) {
  return [piles](const DropAttempt& drop) { return drop.game.Stacks(piles).AllEmpty(); };
}

DropTest NeverFrom(PileGroup sources) {
  return [sources](const DropAttempt& drop) { return !sources.Contains(drop.source); };
}

bool StartsWithSlotRank(const DropAttempt& drop) {
  return drop.top || drop.target.baseNum == RankSlot(drop.card.value);
}

bool HasSuitOfBottomCard(const DropAttempt& drop) {
  // The bottom card is read only when the pile has a top card, so an empty pile passes.
  return !drop.top || drop.card.suit == drop.target.BottomCard().suit;
}

bool HoldsRank(const Pile& pile, int rank) { return std::ranges::count(pile.Cards(), rank, &Card::value) > 0; }

// Works from the piles as they stand, so it has to run again after a foundation is started.
// StartsWithSlotRank reads the slots set here.
void ShowRanksInTurn(PileRange foundations, int firstRank, int step) {
  for (int i = 0; i < foundations.Count(); ++i) {
    const bool open = i == 0 || !foundations[i - 1].IsEmpty();
    foundations[i].baseNum = open ? RankSlot(firstRank + step * i) : Slot::FOUNDATION;
  }
}

}  // namespace baize::games
