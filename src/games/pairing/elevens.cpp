#include "games/common/bases/spaces_game.h"
#include "games/common/game.h"
#include "games/common/matchers.h"

namespace baize::games {
namespace {

// Elevens: from nine spaces, remove pairs that total eleven, and Jack, Queen and King together.
class Elevens final : public SpacesGame {
  static constexpr std::array helpText{help_objective, help_obj_remove_all, help_rules, help_mch_elevens,
                                       help_stk_deal_empty_wsp};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddNineSpacesBoard(Matching(AddMatcher<PairOrSetMatcher>(PairOrSetMatcher::ELEVENS)));
  }
};

}  // namespace

BAIZE_GAME(Elevens)

}  // namespace baize::games
