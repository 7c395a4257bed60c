#include "games/common/game.h"

namespace baize::games {
namespace {

// FreeCell: every card lies open, and four cells give the room to sort them.
class Freecell final : public CardGame {
  static constexpr PileGroup CELLS{4, 7};
  static constexpr PileGroup WORKING{8, 15};
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_rules,        help_fnd_ace_to_king, help_ws_alt_color_desc,
      help_ws_single_move, help_gen_empty_any_card,     help_cell_any_one, help_cell_shortcut,   help_cell_shortcut_2};

  void AddGameItems() override {
    UpdateReqSize(649, ByShape({.portrait = 613, .landscape = 453}));
    gameHelpText = helpText;
    AddPiles(Row{.count = 4, .x = BySide({.left = 314, .right = 6}), .y = 6, .pitch = 83}, RankSlot(ACE), SQUARED,
             OpenFoundation(), help_lbl_foundations);
    AddPiles(Row{.count = 4, .x = BySide({.left = 6, .right = 338}), .y = 15, .pitch = 75}, Slot::OUTLINE, Squared(0),
             Cell(), help_lbl_cells);
    AddPiles(Row{.count = 8, .x = 8, .y = 127, .pitch = 79}, Slot::OUTLINE,
             South(ByShape({.portrait = 12, .landscape = 7})),
             BuildAltColorRuns(DropEmpty::ANY).DropIf(WithinMoveLimit({CELLS.first, WORKING.last})),
             help_lbl_working_stacks);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks({WORKING.first, WORKING[3]}), {.up = 7});
    DealEach(deck, Stacks({WORKING[4], WORKING.last}), {.up = 6});
  }
};

}  // namespace

BAIZE_GAME(Freecell)

}  // namespace baize::games
