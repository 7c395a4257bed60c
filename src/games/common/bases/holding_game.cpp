/*
 * Sets up one-pack boards from shared parts: one rule for the holding piles and one helper for the
 * waste and stock. Both boards add the foundations first, then the waste, the stock and the
 * holding piles, since the fixed numbers 0 to 3, 4 and 5 depend on that order. The whole pack
 * starts in the stock.
 */
#include "games/common/bases/holding_game.h"

#include "games/common/game.h"
#include "games/common/top_row.h"

namespace baize::games {

// The waste's index is a parameter, so a game with another layout can use the same rule with its
// own numbering.
RuleSettings HoldingPile(int waste) { return BuildSingly(Drop::ANY, DropEmpty::ANY).DropIf(ComesFrom(waste)); }

void HoldingGame::AddSquareBoard(const RuleSettings& foundation, int holdingX) {
  UpdateReqSize(427, 346);
  AddFoundationRow(*this, FOUNDATIONS.Count(), BySide({.left = 92, .right = 12}), foundation);
  AddOneCardWaste({BySide({.left = 92, .right = 255}), 180}, Squared(0), {BySide({.left = 6, .right = 341}), 171});
  AddPiles(Grid{.count = 4, .columns = 2, .x = holdingX, .y = 127, .pitchX = 83, .pitchY = 108}, Slot::OUTLINE, SQUARED,
           HoldingPile(WASTE), help_lbl_working_stacks_v);
}

void HoldingGame::AddRowBoard(const RuleSettings& foundation) {
  UpdateReqSize(522, 619);
  AddFoundationRow(*this, FOUNDATIONS.Count(), BySide({.left = 187, .right = 12}), foundation);
  AddOneCardWaste({BySide({.left = 92, .right = 350}), 15}, Squared(0), {BySide({.left = 6, .right = 436}), 6});
  AddPiles(Row{.count = 6, .x = 18, .y = 127, .pitch = 83}, Slot::OUTLINE, South(12), HoldingPile(WASTE),
           help_lbl_working_stacks_v);
}

void HoldingGame::AddOneCardWaste(Place waste, Spread wasteSpread, Place stock) {
  AddStack(waste, Slot::OUTLINE, wasteSpread, TopCardOnly());
  AddStack(stock, Slot::STOCK, SQUARED, Stock(Click::DEAL1_ONLY, WASTE));
  AddHelpLabel(help_lbl_stock, WASTE, STOCK);
}

void HoldingGame::AddItemContents() { DealRest(MakeDeck(), Stack(STOCK)); }

}  // namespace baize::games
