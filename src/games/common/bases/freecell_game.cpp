/*
 * Lays out foundations, cells and working piles, in the order that the index constants rely on,
 * and deals the whole pack face up.
 */
#include "games/common/bases/freecell_game.h"

#include "games/common/game.h"
#include "games/common/top_row.h"

namespace baize::games {
namespace {

constexpr PileGroup CELLS{4, 7};
constexpr PileGroup WORKING{8, 15};

}  // namespace

void FreecellGame::AddFreecellBoard(RuleSettings working) {
  UpdateReqSize(649, ByShape({.portrait = 613, .landscape = 453}));
  AddFoundationRow(*this, 4, BySide({.left = 314, .right = 6}));
  AddPiles(Row{.count = 4, .x = BySide({.left = 6, .right = 338}), .y = 15, .pitch = 75}, Slot::OUTLINE, Squared(0),
           Cell(), help_lbl_cells);
  // The move limit is given cells and working piles as one group, 4 to 15, which works because
  // their indices adjoin.
  AddPiles(Row{.count = 8, .x = 8, .y = 127, .pitch = 79}, Slot::OUTLINE,
           South(ByShape({.portrait = 12, .landscape = 7})),
           working.DropIf(WithinMoveLimit({CELLS.first, WORKING.last})), help_lbl_working_stacks);
  SetCompleter<KlondikeCompleter>();
}

void FreecellGame::AddItemContents() {
  Pile deck = MakeDeck();
  // Four piles of seven and four of six use up the pack: 28 + 24 = 52.
  DealEach(deck, Stacks({WORKING.first, WORKING[3]}), {.up = 7});
  DealEach(deck, Stacks({WORKING[4], WORKING.last}), {.up = 6});
}

}  // namespace baize::games
