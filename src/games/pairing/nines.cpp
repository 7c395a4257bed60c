#include "games/common/bases/spaces_game.h"
#include "games/common/game.h"
#include "games/common/matchers.h"

namespace baize::games {
namespace {

// Nines: remove Nines, pairs that total nine, and Ten, Jack, Queen and King together.
class Nines final : public SpacesGame {
  static constexpr PairOrSetMatcher::Rule RULE{.pairTotal = 9, .lowestInSet = TEN, .highestInSet = KING};
  static constexpr std::array helpText{help_objective, help_obj_remove_all, help_rules,
                                       help_mch_nines, help_mch_fifteens_2, help_stk_deal_empty_wsp};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddNineSpacesBoard(Matching(AddMatcher<PairOrSetMatcher>(RULE)));
  }
};

}  // namespace

BAIZE_GAME(Nines)

}  // namespace baize::games
