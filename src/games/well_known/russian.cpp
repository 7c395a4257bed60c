/*
 * Gives the Yukon base its help text and a rule of building down in suit; the deal is not
 * overridden, so the one inherited from the base class applies.
 */
#include "games/common/bases/yukon_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Russian: Yukon built down in suit.
class Russian final : public YukonGame {
  static constexpr std::array helpText{
      help_objective,         help_obj_all_to_foundations, help_rules, help_fnd_ace_to_king, help_ws_suit_desc,
      help_ws_multi_move_any, help_gen_empty_king_seq,     help_hint,  help_hint_long_stacks};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddYukonBoard(Drop::DESC_SUIT);
  }
};

}  // namespace

BAIZE_GAME(Russian)

}  // namespace baize::games
