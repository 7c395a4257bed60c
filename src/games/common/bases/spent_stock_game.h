// Rows of four piles that are built down on each other, so that the stock can run out into the gaps, which wins.
#pragma once

#include "games/common/bases/building_game.h"

namespace baize::games {

class SpentStockGame : public BuildingGame {
 protected:
  void AddSpentStockBoard(int rows, Drop builds);
  void AddItemContents() override;
  void PostAction(GameAction action) override;
};

}  // namespace baize::games
