/*
 * Builds a pair-matching pyramid on the shared base, which also deals it, and steps in after each
 * action to hold the redeals to their limit.
 */
#include "games/common/bases/pyramid_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Pyramid: take the pyramid apart in pairs that total thirteen.
class Pyramid final : public PyramidGame {
  static constexpr int GOAL = 13;
  static constexpr int REDEALS = 2;
  static constexpr std::array helpText{help_objective,        help_obj_pyramid,      help_rules,
                                       help_mch_pair_13,      help_gen_jqk_11_to_13, help_mch_single_king,
                                       help_mch_covered_pair, help_stk_turn_1,       help_stk_redeal_twice};

  void AddGameItems() override {
    gameHelpText = helpText;
    // With a goal of 13, a 6 pairs with a 7 and a Queen (12) with an Ace, while a King makes 13
    // alone.
    AddPyramidBoard(AddMatcher(GOAL), Click::DEAL1, ToClear::PYRAMID_ONLY);
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    LimitRedeals(Stack(STOCK), REDEALS);
  }
};

}  // namespace

BAIZE_GAME(Pyramid)

}  // namespace baize::games
