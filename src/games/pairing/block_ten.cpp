#include "games/common/bases/spaces_game.h"
#include "games/common/game.h"
#include "games/common/matchers.h"

namespace baize::games {
namespace {

// Block Ten: remove pairs that total ten and pairs of court cards, while each Ten blocks a space for good.
class BlockTen final : public SpacesGame {
  static constexpr int GOAL = 10;
  static constexpr std::array helpText{help_objective, help_obj_remove_all_from_stk, help_rules, help_mch_block_ten,
                                       help_stk_deal_empty_wsp};

  static bool GoTogether(Card card, Card other) {
    return card.value >= JACK ? HaveSameRank(card, other) : card.value + other.value == GOAL;
  }

  struct WorkingMatcher final : PairMatcher {
    WorkingMatcher() : PairMatcher(GoTogether) {}

    ClickResult Match(CardGame& game, Pile& stack) override {
      return stack.TopCard().value == TEN ? ClickResult::NONE : PairMatcher::Match(game, stack);
    }
  };

  void AddGameItems() override {
    gameHelpText = helpText;
    AddNineSpacesBoard(Matching(AddMatcher<WorkingMatcher>()).AlwaysFinished());
  }
};

}  // namespace

BAIZE_GAME(BlockTen)

}  // namespace baize::games
