/*
 * Lays out and deals the seven-pile board, with sizes that change with its shape. The top row has
 * to fill piles 0 to 5 before the working piles are added, as those start at 6.
 */
#include "games/common/bases/klondike_game.h"

#include "games/common/game.h"

namespace baize::games {

Places KlondikeColumns() {
  return ByShape<Row>({.portrait = {.count = 7, .x = 6, .y = 127, .pitch = 77},
                       .landscape = {.count = 7, .x = 6, .y = 117, .pitch = 86}});
}

void KlondikeGame::AddKlondikeBoard(const StockTurning& turning, const RuleSettings& working) {
  const int width = ByShape({.portrait = 545, .landscape = 599});
  UpdateReqSize(width, ByShape({.portrait = 613, .landscape = 411}));
  AddTopRow(*this, 1, {.left = width - 338, .right = 6}, turning);
  AddPiles(KlondikeColumns(), Slot::OUTLINE, South(ByShape({.portrait = 12, .landscape = 6})), working,
           help_lbl_working_stacks);
  SetCompleter<KlondikeCompleter>();
}

void KlondikeGame::AddItemContents() {
  Pile deck = MakeDeck();
  // Pile i, counted from 0, gets i cards face down and one face up: 21 + 7 = 28, which leaves 24
  // for the stock.
  DealStairs(deck, Stacks(WORKING), {.up = 1}, {.down = 1});
  DealRest(deck, Stack(STOCK));
}

}  // namespace baize::games
