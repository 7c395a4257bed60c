// Klondike: build seven piles down to uncover their cards, helped by a stock that is turned onto a waste.
// Its forms differ in how the stock is turned and how the piles are built.
#pragma once

#include "games/common/top_row.h"
#include "games/common/working_piles.h"

namespace baize::games {

// Where Klondike's seven piles lie, below the top row.
Places KlondikeColumns();

class KlondikeGame : public CardGame {
 protected:
  static constexpr int STOCK = 5;
  static constexpr PileGroup WORKING{6, 12};

  void AddKlondikeBoard(const StockTurning& turning, const RuleSettings& working = KlondikePiles(DropEmpty::KING));
  void AddItemContents() override;
};

}  // namespace baize::games
