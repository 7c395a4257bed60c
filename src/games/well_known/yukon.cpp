/*
 * Sets up its game by choosing the help lines and a tableau rule, building down in alternating
 * colours; whatever else the game does comes from YukonGame.
 */
#include "games/common/bases/yukon_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Yukon, built down in alternating colours.
class Yukon final : public YukonGame {
  static constexpr std::array helpText{
      help_objective,         help_obj_all_to_foundations, help_rules, help_fnd_ace_to_king, help_ws_alt_color_desc,
      help_ws_multi_move_any, help_gen_empty_king_seq,     help_hint,  help_hint_long_stacks};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddYukonBoard(Drop::DESC_ALT_COLOR);
  }
};

}  // namespace

BAIZE_GAME(Yukon)

}  // namespace baize::games
