/*
 * Sets up a two-pack game on the shared thieves board, changing the number of columns and the rule
 * for building on them.
 */
#include "games/common/bases/thieves_game.h"

namespace baize::games {
namespace {

// Maria: Forty Thieves on nine piles that are built in alternating colours.
class Maria final : public ThievesGame {
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,          help_fnd_ace_to_king,        help_ws_alt_color_desc,
                                       help_ws_single_move, help_gen_empty_any_card,     help_stk_turn_1,
                                       help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    // One card moves at a time, so a red Six goes on a black Seven but cannot take a black Five
    // along with it.
    AddFortyThievesBoard(BySide({.left = 190, .right = 6}), Row{.count = 9, .x = 37, .y = 126, .pitch = 89},
                         BuildSingly(Drop::DESC_ALT_COLOR, DropEmpty::ANY));
    SetCompleter<KlondikeCompleter>();
  }

  // Nine columns of four use 36 of the 104 cards.
  void AddItemContents() override { DealOut(MakeDeck(2), {.eachWorking = 4}); }
};

}  // namespace

BAIZE_GAME(Maria)

}  // namespace baize::games
