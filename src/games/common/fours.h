// Stocks that feed their piles four cards at a time.
#pragma once

#include <initializer_list>

#include "engine/board.h"

namespace baize::games {

inline constexpr int FOUR_CARDS = 4;

// Each empty pile in turn is dealt up to four cards, one by one, from the first of the sources that still has some.
void RefillWithFours(Board& board, PileGroup piles, std::initializer_list<int> sources);
// Turns the piles over onto the stock so that the first pile's bottom card comes to lie on top.
void GatherInOrder(PileRange piles, Pile& stock);
// Shuffles the piles' cards and deals them out again. They are both gathered and dealt in `order`.
void ReshuffleInFours(PileRange piles, MoveOrder order);

// A touch deals four cards to each pile. An empty stock that shows a redeal first gathers the piles in order.
class FoursStockRules final : public CardRules {
 public:
  explicit FoursStockRules(PileGroup piles) : piles(piles) {}

  ClickResult DoClick(CardGame& game, Pile& stack, int pos, int num) override;

 private:
  PileGroup piles;
};

}  // namespace baize::games
