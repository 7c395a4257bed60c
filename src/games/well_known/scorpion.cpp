#include "games/common/bases/scorpion_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Scorpion, in which a space takes only a King.
class Scorpion final : public ScorpionGame {
  static constexpr std::array helpText{
      help_objective,          help_obj_scorpion, help_rules, help_ws_suit_desc,    help_ws_multi_move_any,
      help_gen_empty_king_seq, help_stk_scorpion, help_hint,  help_hint_long_stacks};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddScorpionBoard(DropEmpty::KING);
  }
};

}  // namespace

BAIZE_GAME(Scorpion)

}  // namespace baize::games
