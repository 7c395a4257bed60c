#include "games/common/bases/spent_stock_game.h"

namespace baize::games {

void SpentStockGame::AddSpentStockBoard(int rows, Drop builds) {
  UpdateReqSize(433, 9 + 111 * rows);
  working = AddPiles(
      Grid{.count = 4 * rows, .columns = 4, .x = BySide({.left = 92, .right = 6}), .y = 6, .pitchX = 86, .pitchY = 111},
      Slot::OUTLINE, SQUARED, BuildSingly(builds, DropEmpty::NONE).AlwaysFinished(), help_lbl_working_stacks_v);
  stock = AddStack({BySide({.left = 6, .right = 347}), 6}, Slot::FOUNDATION, SQUARED, RuleSettings(), help_lbl_stock);
}

void SpentStockGame::AddItemContents() { DealOut(MakeDeck(), {.eachWorking = 1}); }

void SpentStockGame::PostAction(GameAction action) {
  BuildingGame::PostAction(action);
  RefillSpaces(*this, working, {stock});
}

}  // namespace baize::games
