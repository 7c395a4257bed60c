/*
 * Adjusts piles to their current state: sets slot marks from the redeal count or start rank,
 * refills spaces and clears full runs.
 */
#include "games/common/after_move.h"

#include <algorithm>

namespace baize::games {

// With a limit of 2, deal counts 0 and 1 give the redeal slot and 2 gives the plain one.
void LimitRedeals(Pile& stock, int redeals) { stock.baseNum = stock.dealCount < redeals ? Slot::REDEAL : Slot::STOCK; }

void ShowStartRank(PileRange foundations) {
  const Card start = foundations[0].BottomCard();
  for (Pile& foundation : foundations) foundation.baseNum = start ? RankSlot(start.value) : Slot::FOUNDATION;
}

// Sources are tried in the order given, and the space is tested before each, so a later source
// serves only if the earlier ones left it empty.
void RefillSpaces(Board& board, PileGroup spaces, std::initializer_list<int> sources) {
  for (Pile& space : board.Stacks(spaces)) {
    for (const int source : sources) {
      if (space.IsEmpty()) board.Stack(source).MoveTop(space);
    }
  }
}

// A pile may hold fewer cards than a suit, so the size is checked first, and one face-down card
// rules the run out.
bool HasFullRun(const Pile& pile, Suits suits) {
  const auto cards = pile.TopCards(SUIT_SIZE);
  return cards.size() == SUIT_SIZE && std::ranges::none_of(cards, &Card::down) &&
         Sequence{Direction::DOWN, suits}.IsRun(cards);
}

void RemoveFullRuns(PileRange piles, Suits suits) {
  for (Pile& pile : piles) {
    if (HasFullRun(pile, suits)) pile.Delete(SUIT_SIZE);
  }
}

}  // namespace baize::games
