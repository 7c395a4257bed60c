/*
 * Plays on a grid of five rows and three columns over which the stock acts as a row of its own. A
 * match leaves gaps, and after every action the cards drop row by row while new ones enter at the
 * top.
 */
#include "games/common/game.h"
#include "games/common/matchers.h"
#include "games/common/open_deals.h"

namespace baize::games {
namespace {

// Gravity: remove Kings, and touching pairs that total thirteen. The cards above fall into the gaps.
class Gravity final : public CardGame {
  static constexpr PileGroup SPACES{0, 14};
  static constexpr int STOCK = 15;
  static constexpr int COLUMNS = 3;
  static constexpr int GOAL = 13;
  // A pair leaves at most two gaps in a column.
  static constexpr int LONGEST_FALL = 2;
  static constexpr std::array helpText{help_objective,       help_obj_remove_all, help_rules,
                                       help_mch_gravity,     help_mch_touching,   help_gen_jqk_11_to_13,
                                       help_mch_single_king, help_mch_gravity_2};

  struct WorkingMatcher final : CardMatcher {
    using CardMatcher::CardMatcher;

    // A single card comes with a null other, so the touching test applies to pairs alone.
    bool MatchPair(CardGame& game, Pile& stack, Pile* other) override {
      return CardMatcher::MatchPair(game, stack, other) && (!other || AreTouching(stack, *other, COLUMNS));
    }
  };

  void AddGameItems() override {
    UpdateReqSize(327, 508);
    gameHelpText = helpText;
    AddPiles(Grid{.count = SPACES.Count(),
                  .columns = COLUMNS,
                  .x = BySide({.left = 92, .right = 6}),
                  .y = 6,
                  .pitchX = 75,
                  .pitchY = 100},
             Slot::OUTLINE, Squared(0), Matching(AddMatcher<WorkingMatcher>(GOAL)), help_lbl_working_spaces_v);
    AddStack({BySide({.left = 6, .right = 241}), 6}, Slot::STOCK, SQUARED, RuleSettings(), help_lbl_stock);
  }

  void AddItemContents() override { DealOpen(MakeDeck(), Stacks(SPACES), 1, Stack(STOCK)); }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    // One pass moves a card down by one row. With gaps at 6 and 9, the first pass cannot fill 9,
    // as 6 above it is empty, but it fills 6 from 3. The second pass then fills 9 from 6.
    for (int fall = 0; fall < LONGEST_FALL; ++fall) FallOneRow();
  }

  void FallOneRow() {
    // Working from the bottom up lets a gap climb the whole column in one pass, as each space is
    // emptied before the row above is handled.
    for (int rowStart = SPACES.Count() - COLUMNS; rowStart >= 0; rowStart -= COLUMNS) {
      for (int space = rowStart; space < rowStart + COLUMNS; ++space) {
        RefillSpaces(*this, space, {rowStart > 0 ? space - COLUMNS : STOCK});
      }
    }
  }
};

}  // namespace

BAIZE_GAME(Gravity)

}  // namespace baize::games
