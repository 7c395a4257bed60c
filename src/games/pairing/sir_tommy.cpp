#include "games/common/bases/holding_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Sir Tommy: park each turned card on one of four piles until a foundation wants it, whatever its suit.
class SirTommy final : public HoldingGame {
  static constexpr std::array helpText{help_objective,           help_obj_all_to_foundations, help_rules,
                                       help_fnd_any_ace_to_king, help_ws_from_stock,          help_ws_no_move,
                                       help_stk_turn_1_only,     help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddSquareBoard(Foundation(Drop::ASC_ANY), BySide({.left = 216, .right = 53}));
    SetCompleter<KlondikeCompleter>();
  }
};

}  // namespace

BAIZE_GAME(SirTommy)

}  // namespace baize::games
