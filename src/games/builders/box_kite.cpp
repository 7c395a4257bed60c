#include "games/common/bases/ace_and_king_game.h"

namespace baize::games {
namespace {

// Box Kite: twelve piles round the foundations are built up or down in any suit.
class BoxKite final : public AceAndKingGame {
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations,  help_obj_2pack,
                                       help_rules,          help_fnd_bt_half_ace_to_king, help_ws_any_adj,
                                       help_gen_wrap_value, help_ws_single_move,          help_gen_empty_any_card};

  void AddGameItems() override {
    UpdateReqSize(546, 474);
    gameHelpText = helpText;
    AddKiteBoard();
  }
};

}  // namespace

BAIZE_GAME(BoxKite)

}  // namespace baize::games
