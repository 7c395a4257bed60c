/*
 * Ten spaces and a stock are set up through the shared base class, with a matcher that knows only
 * the total to reach.
 */
#include "games/common/bases/spaces_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Thirteens: from ten spaces, remove Kings and pairs that total thirteen.
class Thirteens final : public SpacesGame {
  // A King counts thirteen alone, while a Queen needs an Ace, 12 + 1.
  static constexpr int GOAL = 13;
  static constexpr std::array helpText{help_objective,         help_obj_remove_all,   help_rules,
                                       help_mch_pair_13,       help_gen_jqk_11_to_13, help_mch_single_king,
                                       help_stk_deal_empty_wsp};

  void AddGameItems() override {
    UpdateReqSize(391, 324);
    gameHelpText = helpText;
    // Two rows of five start low enough to leave room for the stock above.
    const Grid spaces{.count = 10, .columns = 5, .x = 6, .y = 120, .pitchX = 77, .pitchY = 102};
    AddSpacesAndStock({.spaces = spaces, .stock = {160, 6}}, Matching(AddMatcher(GOAL)));
  }
};

}  // namespace

BAIZE_GAME(Thirteens)

}  // namespace baize::games
