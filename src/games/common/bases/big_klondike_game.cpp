/*
 * Lays out and deals Klondike for a given number of packs, with the width and the number of piles
 * growing with it. The top row must be added before the working piles, because StockPile takes the
 * pile just before the first of them.
 */
#include "games/common/bases/big_klondike_game.h"

#include "games/common/game.h"
#include "games/common/top_row.h"
#include "games/common/working_piles.h"

namespace baize::games {

void BigKlondikeGame::AddBigKlondikeBoard(int packs, Click turn) {
  UpdateReqSize(222 + 332 * packs, ByShape({.portrait = 714, .landscape = 522}));
  AddTopRow(*this, packs, {.left = 222, .right = 6}, {.turn = turn, .slot = Slot::REDEAL, .fanned = true});
  // Two packs make nine piles, three make thirteen.
  working = AddPiles(Row{.count = 4 * packs + 1, .x = 72, .y = 126, .pitch = 83}, Slot::OUTLINE,
                     South(ByShape({.portrait = 15, .landscape = 9})), KlondikePiles(DropEmpty::KING),
                     help_lbl_working_stacks);
  SetCompleter<KlondikeCompleter>();
}

void BigKlondikeGame::DealBigKlondike(Pile deck) {
  DealStairs(deck, Stacks(working), {.up = 1}, {.down = 1});
  DealRest(deck, StockPile());
}

}  // namespace baize::games
