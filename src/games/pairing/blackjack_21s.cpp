/*
 * Lets the player select cards on nine spaces until they total 21, at which point they are
 * removed. The base class supplies the board, and the matcher here judges the selection after each
 * touch.
 */
#include "games/common/bases/spaces_game.h"
#include "games/common/game.h"
#include "games/common/hand_values.h"
#include "games/common/matchers.h"

namespace baize::games {
namespace {

// Blackjack 21s: remove any cards that total 21, until the stock is used up.
class Blackjack21s final : public SpacesGame {
  static constexpr int GOAL = 21;
  // An Ace may count eleven in place of one.
  static constexpr int HIGH_ACE_EXTRA = 10;
  static constexpr std::array helpText{help_objective,         help_obj_remove_all_from_stk, help_rules,
                                       help_mch_blackjack_21s, help_gen_jqk_are_10,          help_mch_blackjack_21s_2,
                                       help_stk_deal_empty_wsp};

  struct WorkingMatcher final : SelectionMatcher {
    ClickResult Match(CardGame& game, Pile& stack) override {
      // Marked before the count, so that the touched card is part of the total.
      stack.markNum = Mark::SELECTED;
      const std::vector<Card> cards = SelectedCards(game);
      const int total = TotalPips(cards);
      const bool hasAce = std::ranges::count(cards, ACE, &Card::value) > 0;
      // One Ace at most can count eleven, as two would make 22. Ace, Ace and Nine total 11, and
      // the extra ten makes 21.
      if (total == GOAL || (hasAce && total + HIGH_ACE_EXTRA == GOAL)) return RemoveSelected(game);
      // Past 21 the selection starts again with the touched card: 9, 8 and 7 leave the 7 selected.
      if (total > GOAL) SelectOnly(game, stack);
      return ClickResult::MARKED;
    }
  };

  void AddGameItems() override {
    gameHelpText = helpText;
    AddNineSpacesBoard(Matching(AddMatcher<WorkingMatcher>()).AlwaysFinished());
  }
};

}  // namespace

BAIZE_GAME(Blackjack21s)

}  // namespace baize::games
