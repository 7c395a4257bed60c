/*
 * Lays out the foundations, the seven columns and the stock in the order that the fixed indices of
 * WORKING and STOCK rely on, so a pile added in between would shift them.
 */
#include "games/common/bases/easthaven_game.h"

#include "games/common/bases/klondike_game.h"
#include "games/common/game.h"
#include "games/common/top_row.h"

namespace baize::games {

void EasthavenGame::AddEasthavenBoard(Spray spray, const RuleSettings& working) {
  const int width = ByShape({.portrait = 545, .landscape = 599});
  UpdateReqSize(width, ByShape({.portrait = 613, .landscape = 411}));
  // The row moves with the board's width: on the left, x is 207 in portrait and 261 in landscape.
  AddFoundationRow(*this, 4, BySide({.left = width - 338, .right = 12}));
  AddPiles(KlondikeColumns(), Slot::OUTLINE, {spray, ByShape({.portrait = 12, .landscape = 6})}, working,
           help_lbl_working_stacks);
  AddStack({BySide({.left = 41, .right = width - 121}), 6}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, WORKING),
           help_lbl_stock);
  SetCompleter<KlondikeCompleter>();
}

}  // namespace baize::games
