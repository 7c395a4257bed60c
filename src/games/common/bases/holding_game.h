// Games in which each turned card is played, or parked on a holding pile that it can leave only for a foundation.
#pragma once

#include "engine/card_game.h"

namespace baize::games {

// Takes any card, but only from the waste.
RuleSettings HoldingPile(int waste);

// The boards of those with one pack: four foundations, the waste, the stock, then the holding piles.
class HoldingGame : public CardGame {
 protected:
  static constexpr PileGroup FOUNDATIONS{0, 3};
  static constexpr int WASTE = 4;
  static constexpr int STOCK = 5;

  // Four squared holding piles, two by two, whose left edge is `holdingX`.
  void AddSquareBoard(const RuleSettings& foundation, int holdingX);
  // Six fanned holding piles.
  void AddRowBoard(const RuleSettings& foundation);
  // The waste, and then a stock that turns a card only while the waste is empty.
  void AddOneCardWaste(Place waste, Spread wasteSpread, Place stock);

  void AddItemContents() override;
};

}  // namespace baize::games
