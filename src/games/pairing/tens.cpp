#include "games/common/bases/spaces_game.h"
#include "games/common/game.h"
#include "games/common/matchers.h"

namespace baize::games {
namespace {

// Tens: remove pairs that total ten. A Ten or a court card leaves only with the other three of its rank.
class Tens final : public SpacesGame {
  static constexpr PairOrSetMatcher::Rule RULE{
      .pairTotal = 10, .lowestInSet = TEN, .highestInSet = KING, .set = PairOrSetMatcher::Set::FOUR_OF_A_KIND};
  static constexpr std::array helpText{help_objective, help_obj_remove_all, help_rules, help_mch_tens,
                                       help_stk_deal_empty_wsp};

  void AddGameItems() override {
    UpdateReqSize(391, 426);
    gameHelpText = helpText;
    AddSpacesAndStock({.spaces = Honeycomb{.x = 6, .y = 120, .pitchX = 77, .pitchY = 102}, .stock = {160, 6}},
                      Matching(AddMatcher<PairOrSetMatcher>(RULE)));
  }
};

}  // namespace

BAIZE_GAME(Tens)

}  // namespace baize::games
