#include "games/common/bases/rank_routing_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Faerie Queen: each King starts a new pile for the stock to fall on; build Ace to Queen in any suit.
class FaerieQueen final : public KingRoutingGame {
  static constexpr std::array helpText{help_objective,     help_obj_faerie_queen, help_obj_2pack,
                                       help_rules,         help_fnd_faerie_queen, help_ws_salic_law,
                                       help_stk_salic_law, help_stk_salic_law_2,  help_stk_salic_law_3};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddKingRoutingBoard(QUEEN);
  }
};

}  // namespace

BAIZE_GAME(FaerieQueen)

}  // namespace baize::games
