/*
 * Plays four foundations that count up by one, two, three and four, each under a card that shows
 * its step. Foundations and indicators are matched by their place in the row, which StepOf and
 * IndicatorOf work out from the pile's index. PlaceFor picks the opening cards out of the pack,
 * and PostAction lays each indicator on its foundation at the end.
 */
#include "games/common/calculation.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Betsy Ross: straight from the waste, each foundation counts up in the step that the card above it shows.
class BetsyRoss final : public CardGame {
  static constexpr PileGroup FOUNDATIONS{0, 3};
  static constexpr PileGroup INDICATORS{4, 7};
  static constexpr int WASTE = 8;
  static constexpr int STOCK = 9;
  static constexpr int REDEALS = 2;
  static constexpr std::array helpText{help_objective,       help_obj_all_to_foundations, help_rules,
                                       help_fnd_calculation, help_fnd_betsy_ross,         help_fnd_interregnum_2,
                                       help_stk_turn_1,      help_stk_redeal_twice};

  // Foundations 0 to 3 give the steps 1 to 4.
  static int StepOf(const Pile& foundation) { return foundation.index - FOUNDATIONS.first + 1; }
  Pile& IndicatorOf(const Pile& foundation) const { return Stack(INDICATORS[foundation.index - FOUNDATIONS.first]); }

  void AddGameItems() override {
    UpdateReqSize(338, 336);
    gameHelpText = helpText;
    AddPiles(Row{.count = 4, .x = 6, .y = 108, .pitch = 83}, Slot::FOUNDATION, SQUARED,
             CountingFoundation(DropEmpty::ANY, StepOf), help_lbl_foundations);
    AddPiles(Row{.count = 4, .x = 6, .y = 6, .pitch = 83}, Slot::ABSENT, ONE_SPOT, RuleSettings(), help_lbl_indicators);
    AddStack({BySide({.left = 172, .right = 89}), 225}, Slot::OUTLINE, SQUARED, TopCardOnly());
    AddStack({BySide({.left = 89, .right = 172}), 225}, Slot::REDEAL, SQUARED, Stock(Click::DEAL1, WASTE));
    AddHelpLabel(help_lbl_stock, WASTE, STOCK);
  }

  // The first Ace, Two, Three and Four become indicators, and a Two, Four, Six and Eight start the
  // foundations. Indicators are tried first: the first Two shows step 2, the second starts the
  // foundation of step 1, and later ones go to the stock. That leaves 44 cards there.
  Pile& PlaceFor(Card card) const {
    for (const Pile& foundation : Stacks(FOUNDATIONS)) {
      if (card.value == StepOf(foundation) && IndicatorOf(foundation).IsEmpty()) return IndicatorOf(foundation);
    }
    for (Pile& foundation : Stacks(FOUNDATIONS)) {
      if (card.value == 2 * StepOf(foundation) && foundation.IsEmpty()) return foundation;
    }
    return Stack(STOCK);
  }

  void AddItemContents() override {
    const Pile deck = MakeDeck();
    // Each card is a copy, so it can be turned before it is added.
    for (Card card : deck.Cards()) {
      Pile& place = PlaceFor(card);
      card.down = place.index == STOCK;
      place.Add(card);
    }
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    LimitRedeals(Stack(STOCK), REDEALS);
    // The indicator is its foundation's last card.
    for (Pile& foundation : Stacks(FOUNDATIONS)) {
      // Starting from twice the step, twelve cards end with a King and lack just the rank of the
      // step itself. With step 4 they run 8, Q, 3, 7, J, 2, 6, 10, A, 5, 9, K, and the Four above
      // completes the suit. The pile then holds thirteen, so this does not happen again.
      if (foundation.GetSize() == SUIT_SIZE - 1) IndicatorOf(foundation).MoveTop(foundation);
    }
  }
};

}  // namespace

BAIZE_GAME(BetsyRoss)

}  // namespace baize::games
