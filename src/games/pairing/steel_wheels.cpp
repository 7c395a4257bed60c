/*
 * Twelve spaces are filled from two packs, and the matcher builds up a selection over several
 * touches. Each touch marks a card and counts the court and number cards chosen so far. The set
 * then leaves, waits for more cards, or loses the part that can no longer fit.
 */
#include "games/common/bases/spaces_game.h"
#include "games/common/game.h"
#include "games/common/hand_values.h"
#include "games/common/matchers.h"

namespace baize::games {
namespace {

// Steel Wheels: remove a court card with three number cards that total eighteen. An Ace leaves alone.
class SteelWheels final : public SpacesGame {
 public:
  SteelWheels() : SpacesGame(PACKS) {}

 private:
  static constexpr int PACKS = 2;
  static constexpr int GOAL = 18;
  static constexpr size_t NUMBER_CARDS = 3;
  static constexpr std::array helpText{help_objective,       help_obj_remove_all,    help_obj_2pack,         help_rules,
                                       help_mch_steelwheels, help_mch_steelwheels_2, help_stk_deal_empty_wsp};

  static bool IsCourt(Card card) { return card.value >= JACK; }

  struct WorkingMatcher final : SelectionMatcher {
    ClickResult Match(CardGame& game, Pile& stack) override {
      const Card touched = stack.TopCard();
      // An Ace drops whatever was selected before and goes at once.
      if (touched.value == ACE) {
        SelectOnly(game, stack);
        return RemoveSelected(game);
      }
      stack.markNum = Mark::SELECTED;
      std::vector<Card> numbers = SelectedCards(game);
      // The courts are taken out of the list and counted in one step, so the total covers number
      // cards only.
      const size_t courts = std::erase_if(numbers, IsCourt);
      const int total = TotalPips(numbers);
      const bool complete = numbers.size() == NUMBER_CARDS && total == GOAL;
      if (complete && courts == 1) return RemoveSelected(game);

      // A court card replaces the last one, and number cards that can no longer make the total start afresh.
      const bool hopeless = !complete && (numbers.size() >= NUMBER_CARDS || total >= GOAL);
      if (IsCourt(touched) || hopeless) {
        Deselect(game, [touched](Card card) { return IsCourt(card) == IsCourt(touched); });
      }
      // Deselect works by kind and so drops the touched card too, which has to be marked again.
      stack.markNum = Mark::SELECTED;
      return ClickResult::MARKED;
    }
  };

  void AddGameItems() override {
    UpdateReqSize(400, 312);
    gameHelpText = helpText;
    const Grid spaces{
        .count = 12, .columns = 4, .x = BySide({.left = 92, .right = 6}), .y = 6, .pitchX = 77, .pitchY = 102};
    AddSpacesAndStock({.spaces = spaces, .slot = Slot::OUTLINE, .stock = {BySide({.left = 6, .right = 314}), 99}},
                      Matching(AddMatcher<WorkingMatcher>()));
  }
};

}  // namespace

BAIZE_GAME(SteelWheels)

}  // namespace baize::games
