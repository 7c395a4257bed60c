/*
 * Builds on the common foundation and stock settings to make the target pile, the waste and the
 * stock.
 */
#include "games/common/golf_piles.h"

#include "games/common/game.h"

namespace baize::games {

RuleSettings GolfTarget(DropEmpty onEmpty) {
  return Foundation(Drop::ANY, onEmpty).AlwaysFinished().DropIf(Builds(ONE_STEP_WRAPPED));
}

void AddGolfWasteAndStock(Board& board, const Sides<int>& x, int y, PileRules wasteRules) {
  // The waste is added first because the stock's settings need its index.
  const int waste = board.AddStack({BySide({.left = x.right, .right = x.left}), y}, Slot::OUTLINE, SQUARED, wasteRules);
  const int stock = board.AddStack({BySide(x), y}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, waste).AlwaysFinished());
  board.AddHelpLabel(help_lbl_stock, waste, stock);
}

}  // namespace baize::games
