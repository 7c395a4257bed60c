/*
 * Deals cards in lots of four, to refill empty piles or to feed a group of piles from a stock that
 * can be gathered up and dealt again.
 */
#include "games/common/fours.h"

#include "engine/card_game.h"

namespace baize::games {

void RefillWithFours(Board& board, PileGroup piles, std::initializer_list<int> sources) {
  for (Pile& pile : board.Stacks(piles)) {
    if (!pile.IsEmpty()) continue;
    for (const int source : sources) {
      // The count is worked out anew for each source: if the first gives three cards, the next is
      // asked for one.
      board.Stack(source).Move(pile, FOUR_CARDS - pile.GetSize(), MoveOrder::REVERSE, Face::UP);
    }
  }
}

void GatherInOrder(PileRange piles, Pile& stock) {
  // Each pile lands on those moved before it, so the last pile has to go first.
  for (int i = piles.Count() - 1; i >= 0; --i) piles[i].MoveAll(stock, MoveOrder::REVERSE, Face::DOWN);
}

void ReshuffleInFours(PileRange piles, MoveOrder order) {
  Pile deck;
  for (Pile& pile : piles) pile.MoveAll(deck, order, Face::UP);
  deck.Shuffle();
  for (Pile& pile : piles) deck.Move(pile, FOUR_CARDS, order, Face::UP);
}

ClickResult FoursStockRules::DoClick(CardGame& game, Pile& stack, int /*pos*/, int /*num*/) {
  if (stack.IsEmpty()) {
    if (stack.baseNum != Slot::REDEAL) return ClickResult::NONE;
    GatherInOrder(game.Stacks(piles), stack);
    ++stack.dealCount;
  }
  // The touch that gathers the piles goes on to deal from them.
  for (Pile& pile : game.Stacks(piles)) stack.Move(pile, FOUR_CARDS, MoveOrder::REVERSE, Face::UP);
  return ClickResult::CHANGED;
}

}  // namespace baize::games
