#include "games/common/calculation.h"

#include "games/common/game.h"

namespace baize::games {

RuleSettings CountingFoundation(DropEmpty start, std::function<int(const Pile&)> stepOf) {
  return Foundation(Drop::ANY, start)
      .DropIf(HoldsAtMost(SUIT_SIZE))
      .DropIf([stepOf = std::move(stepOf)](const DropAttempt& drop) {
        return drop.card.value == WrapRank(drop.top.value + stepOf(drop.target));
      });
}

RuleSettings CalculationFoundation() {
  return CountingFoundation(DropEmpty::NONE, [](const Pile& pile) { return pile.BottomCard().value; });
}

void ShowRisingRanks(PileRange piles, int firstRank) {
  for (int i = 0; i < piles.Count(); ++i) piles[i].baseNum = RankSlot(firstRank + i);
}

Pile StartCalculation(PileRange foundations) {
  Pile rest;
  for (const Suit suit : SUITS) {
    for (int rank = ACE; rank <= KING; ++rank) {
      const int i = rank - ACE;
      const bool starts = i < foundations.Count() && suit == SUITS[i % SUITS.size()];
      (starts ? foundations[i] : rest).Add({suit, rank});
    }
  }
  return rest;
}

}  // namespace baize::games
