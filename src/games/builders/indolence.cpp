/*
 * Sets up a two-pack game with no stock: the board and its rules come first, then a deal that puts
 * all 104 cards into the columns and reserves.
 */
#include "games/common/bases/building_game.h"

namespace baize::games {
namespace {

// Indolence Castle: suits do not matter; half of two packs lies in eight columns and half in four reserves.
class Indolence final : public BuildingGame {
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,          help_fnd_any_ace_to_king,    help_ws_any_desc,
                                       help_ws_single_move, help_gen_empty_any_card,     help_res_begin_13s,
                                       help_res_move_fnd_ws};

  void AddGameItems() override {
    UpdateReqSize(774, ByShape({.portrait = 618, .landscape = 522}));
    gameHelpText = helpText;
    // Columns and reserve swap sides. With the reserve at 12 the columns start at 107; with it at
    // 688 they run from 12 to 12 + 7 x 83 = 593, clear of it.
    const int x = BySide({.left = 107, .right = 12});
    AddFoundations(Row{.count = 8, .x = x, .y = 6, .pitch = 83}, OpenFoundation(Drop::ASC_ANY));
    AddWorkingPiles(Row{.count = 8, .x = x, .y = 126, .pitch = 83}, South(ByShape({.portrait = 12, .landscape = 9})),
                    BuildSingly(Drop::DESC_ANY, DropEmpty::ANY));
    reserve = AddPiles(Column{.count = 4, .x = BySide({.left = 12, .right = 688}), .y = 24, .pitch = 120},
                       Slot::OUTLINE, SQUARED, TopCardOnly());
    AddHelpLabel(help_lbl_reserve, reserve[1], reserve.last);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    // Four sevens and four sixes make 52, and 4 x 13 in the reserves is the other 52, so changing
    // one count needs a matching change elsewhere.
    DealCounts(deck, Stacks(working), {7, 7, 7, 7, 6, 6, 6, 6});
    DealEach(deck, Stacks(reserve), {.up = 13});
  }
};

}  // namespace

BAIZE_GAME(Indolence)

}  // namespace baize::games
