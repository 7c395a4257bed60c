#include "games/common/bases/spent_stock_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Sweet Sixteen: use the stock up by building sixteen piles down in alternating colours.
class SweetSixteen final : public SpentStockGame {
  static constexpr int ROWS = 4;
  static constexpr std::array helpText{help_objective,      help_obj_sweet_sixteen,
                                       help_rules,          help_ws_alt_color_desc,
                                       help_ws_single_move, help_gen_empty_auto_from_stk_only};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddSpentStockBoard(ROWS, Drop::DESC_ALT_COLOR);
  }
};

}  // namespace

BAIZE_GAME(SweetSixteen)

}  // namespace baize::games
