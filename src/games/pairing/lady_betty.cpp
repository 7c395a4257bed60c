#include "games/common/bases/holding_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Lady Betty: Sir Tommy with six holding piles, and foundations that are built in suit.
class LadyBetty final : public HoldingGame {
  static constexpr std::array helpText{help_objective,       help_obj_all_to_foundations, help_rules,
                                       help_fnd_ace_to_king, help_ws_from_stock,          help_ws_no_move,
                                       help_stk_turn_1_only, help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddRowBoard(Foundation());
    SetCompleter<KlondikeCompleter>();
  }
};

}  // namespace

BAIZE_GAME(LadyBetty)

}  // namespace baize::games
