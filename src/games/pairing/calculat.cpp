#include "games/common/bases/holding_game.h"
#include "games/common/calculation.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Calculation: the foundations count up by ones, twos, threes and fours, with the help of four holding piles.
class Calculat final : public HoldingGame {
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_rules,      help_fnd_calculation, help_fnd_calculation_2,
      help_fnd_two_by_two, help_ws_from_stock,          help_ws_no_move, help_stk_turn_1_only};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddSquareBoard(CalculationFoundation(), BySide({.left = 216, .right = 50}));
    ShowRisingRanks(Stacks(FOUNDATIONS), ACE);
  }

  void AddItemContents() override {
    Pile deck = StartCalculation(Stacks(FOUNDATIONS));
    deck.Shuffle();
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(Calculat)

}  // namespace baize::games
