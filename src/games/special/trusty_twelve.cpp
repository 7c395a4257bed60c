#include "games/common/bases/spent_stock_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Trusty Twelve: use the stock up by building twelve piles down in any suit.
class TrustyTwelve final : public SpentStockGame {
  static constexpr int ROWS = 3;
  static constexpr std::array helpText{help_objective,   help_obj_sweet_sixteen, help_rules,
                                       help_ws_any_desc, help_ws_single_move,    help_gen_empty_auto_from_stk_only};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddSpentStockBoard(ROWS, Drop::DESC_ANY);
  }
};

}  // namespace

BAIZE_GAME(TrustyTwelve)

}  // namespace baize::games
