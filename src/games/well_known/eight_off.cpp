/*
 * Sets up a one-pack cell game with foundations in a side column, eight building piles and eight
 * cells, and deals every card at the start. The piles and the cells are numbered next to each
 * other, which lets one range cover both.
 */
#include "games/common/game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Eight Off: Baker's Game with eight cells, half of them filled by the deal.
class EightOff final : public CardGame {
  static constexpr PileGroup WORKING{4, 11};
  static constexpr PileGroup CELLS{12, 19};

  void AddGameItems() override {
    const int pilesX = BySide({.left = 6, .right = 101});
    UpdateReqSize(717, ByShape({.portrait = 662, .landscape = 470}));
    gameHelpText = SUIT_FREECELL_HELP;
    AddPiles(Column{.count = 4, .x = BySide({.left = 631, .right = 6}), .y = 6, .pitch = 111}, RankSlot(ACE), SQUARED,
             OpenFoundation(), help_lbl_foundations);
    AddPiles(Row{.count = 8, .x = pilesX, .y = 141, .pitch = 77}, Slot::OUTLINE,
             South(ByShape({.portrait = 13, .landscape = 7})),
             BuildRuns(Take::DESC_SUIT, Drop::DESC_SUIT, DropEmpty::ANY)
                 .DropIf(WithinMoveLimit({WORKING.first, CELLS.last})),
             help_lbl_working_stacks);
    AddPiles(Row{.count = 8, .x = pilesX, .y = 15, .pitch = 77}, Slot::OUTLINE, ONE_SPOT, Cell(), help_lbl_cells);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(WORKING), {.up = 6});
    // The building piles hold 8 * 6 = 48 cards, so the last four fill half of the cells.
    DealEach(deck, Stacks({CELLS.first, CELLS[3]}), {.up = 1});
  }
};

}  // namespace

BAIZE_GAME(EightOff)

}  // namespace baize::games
