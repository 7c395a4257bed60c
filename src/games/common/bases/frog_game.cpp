/*
 * Lays out the board that the games share, while `side` sets the heights of the reserve and the
 * stock and the reserve's spread. The piles must be added in this order to match the fixed
 * indices.
 */
#include "games/common/bases/frog_game.h"

#include "games/common/bases/holding_game.h"
#include "games/common/game.h"
#include "games/common/top_row.h"

namespace baize::games {

void FrogGame::AddFrogBoard(const Side& side) {
  UpdateReqSize(700, 612);
  AddPiles(Row{.count = 8, .x = 12, .y = 6, .pitch = 86}, RankSlot(ACE), SQUARED, Foundation(Drop::ASC_ANY),
           help_lbl_foundations);
  AddStack({BySide({.left = 92, .right = 528}), side.reserveY}, Slot::ABSENT, side.reserveSpread, TopCardOnly(),
           help_lbl_reserve);
  AddWasteAndStock(*this, {BySide({.left = 41, .right = 579}), side.stockY}, {.turn = Click::DEAL1_ONLY});
  // These come after the stock, so they are piles 11 to 15.
  AddPiles(Row{.count = 5, .x = BySide({.left = 270, .right = 12}), .y = 126, .pitch = 86}, Slot::OUTLINE, South(12),
           HoldingPile(WASTE), help_lbl_working_stacks);
  SetCompleter<KlondikeCompleter>();
}

}  // namespace baize::games
