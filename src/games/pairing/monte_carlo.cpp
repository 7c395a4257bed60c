/*
 * Twenty-five spaces hold one open card each and the rest of the pack waits in the stock. The
 * matcher decides which touching pairs leave, and their spaces stay empty until a click on the
 * stock. That click moves the remaining cards forward in index order and then deals into the
 * spaces left at the end.
 */
#include "games/common/game.h"
#include "games/common/matchers.h"
#include "games/common/open_deals.h"

namespace baize::games {
namespace {

// Monte Carlo: remove touching pairs of one rank, then close the square up to bring new cards together.
class MonteCarlo final : public CardGame {
  static constexpr PileGroup SPACES{0, 24};
  static constexpr int STOCK = 25;
  static constexpr int COLUMNS = 5;
  static constexpr std::array helpText{help_objective,        help_obj_remove_all, help_rules,
                                       help_mch_monte_carlo,  help_mch_touching,   help_mch_monte_carlo_2,
                                       help_mch_monte_carlo_3};

  struct WorkingMatcher final : CardMatcher {
    bool MatchPair(CardGame& /*game*/, Pile& stack, Pile* other) override {
      // A null `other` never matches, so no card can leave alone.
      return other && HaveSameRank(stack.TopCard(), other->TopCard()) && AreTouching(stack, *other, COLUMNS);
    }
  };

  struct StockRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int /*pos*/, int /*num*/) override {
      const int sizeBefore = stack.GetSize();
      bool closedUp = false;
      int next = SPACES.first;
      for (Pile& space : game.Stacks(SPACES)) {
        // `next` never runs ahead of the space being read, so no card lands on one still waiting
        // to move. With space 1 empty, the card in space 2 goes to space 1.
        if (space.IsEmpty()) continue;
        closedUp |= space.index != next;
        space.MoveTop(game.Stack(next++));
      }
      RefillSpaces(game, SPACES, {STOCK});
      // Closing up counts as a change even when the stock has nothing to deal.
      return closedUp || stack.GetSize() < sizeBefore ? ClickResult::CHANGED : ClickResult::NONE;
    }
  };

  void AddGameItems() override {
    UpdateReqSize(469, 508);
    gameHelpText = helpText;
    AddPiles(Grid{.count = SPACES.Count(),
                  .columns = COLUMNS,
                  .x = BySide({.left = 92, .right = 6}),
                  .y = 6,
                  .pitchX = 75,
                  .pitchY = 100},
             Slot::OUTLINE, Squared(0), Matching(AddMatcher<WorkingMatcher>()), help_lbl_working_spaces_v);
    AddStack({BySide({.left = 6, .right = 383}), 197}, Slot::REDEAL, SQUARED, AddRules<StockRules>(), help_lbl_stock);
  }

  void AddItemContents() override { DealOpen(MakeDeck(), Stacks(SPACES), 1, Stack(STOCK)); }
};

}  // namespace

BAIZE_GAME(MonteCarlo)

}  // namespace baize::games
