/*
 * Touched cards are gathered into a selection that WorkingMatcher removes when it is complete. Low
 * cards are judged by their total and high cards by their number, and the two kinds never stay
 * selected together. SpacesGame gets two packs and a board of sixteen spaces with a stock.
 */
#include "games/common/bases/spaces_game.h"
#include "games/common/game.h"
#include "games/common/hand_values.h"
#include "games/common/matchers.h"

namespace baize::games {
namespace {

// Fifteens: remove any cards below Ten that total fifteen, and Ten, Jack, Queen and King together.
class Fifteens final : public SpacesGame {
 public:
  Fifteens() : SpacesGame(PACKS) {}

 private:
  static constexpr int PACKS = 2;
  static constexpr int GOAL = 15;
  static constexpr int HIGH_RANKS = 4;
  static constexpr std::array helpText{help_objective,    help_obj_remove_all, help_obj_2pack,         help_rules,
                                       help_mch_fifteens, help_mch_fifteens_2, help_stk_deal_empty_wsp};

  static bool IsHigh(Card card) { return card.value >= TEN; }

  struct WorkingMatcher final : SelectionMatcher {
    ClickResult Match(CardGame& game, Pile& stack) override {
      const Card touched = stack.TopCard();
      // Drops whatever cannot go with the touched card: cards of the other kind and, among high
      // cards, one of the same rank. Touching a second Jack thus replaces the first.
      Deselect(game, [touched](Card card) {
        return IsHigh(card) != IsHigh(touched) || (IsHigh(card) && HaveSameRank(card, touched));
      });
      // This must come after Deselect, since a high card matches its own rank and would be dropped
      // again.
      stack.markNum = Mark::SELECTED;
      const std::vector<Card> cards = SelectedCards(game);
      // Selected high cards all differ in rank, so four of them can only be Ten, Jack, Queen and
      // King.
      if (IsHigh(touched)) return cards.size() == HIGH_RANKS ? RemoveSelected(game) : ClickResult::MARKED;
      const int total = TotalPips(cards);
      if (total == GOAL) return RemoveSelected(game);
      // The selection starts afresh from the touched card. After 9 and 4, a 2 makes 15 and all
      // three go, but a 5 makes 18 and only the 5 stays selected.
      if (total > GOAL) SelectOnly(game, stack);
      return ClickResult::MARKED;
    }
  };

  void AddGameItems() override {
    UpdateReqSize(400, 414);
    gameHelpText = helpText;
    const Grid spaces{
        .count = 16, .columns = 4, .x = BySide({.left = 92, .right = 6}), .y = 6, .pitchX = 77, .pitchY = 102};
    AddSpacesAndStock({.spaces = spaces,
                       .slot = Slot::OUTLINE,
                       .spread = ONE_SPOT,
                       .stock = {BySide({.left = 6, .right = 314}), 150}},
                      Matching(AddMatcher<WorkingMatcher>()));
  }
};

}  // namespace

BAIZE_GAME(Fifteens)

}  // namespace baize::games
