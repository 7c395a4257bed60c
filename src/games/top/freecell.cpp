/*
 * Sets up FreeCell by giving the shared board its column rule and help text.
 */
#include "games/common/bases/freecell_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// FreeCell, built in alternating colours.
class Freecell final : public FreecellGame {
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_rules,        help_fnd_ace_to_king, help_ws_alt_color_desc,
      help_ws_single_move, help_gen_empty_any_card,     help_cell_any_one, help_cell_shortcut,   help_cell_shortcut_2};

  void AddGameItems() override {
    gameHelpText = helpText;
    // The column rule is the only choice made here: runs alternate in colour, and an empty column
    // accepts any card.
    AddFreecellBoard(BuildAltColorRuns(DropEmpty::ANY));
  }
};

}  // namespace

BAIZE_GAME(Freecell)

}  // namespace baize::games
