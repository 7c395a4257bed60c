/*
 * Builds eight foundations by counting, each with its own step, and parks cards from the waste on
 * eight holding piles. The indexes rest on the order of the calls: foundations, waste and stock
 * come first, and the holding piles follow from 10.
 */
#include "games/common/bases/holding_game.h"
#include "games/common/calculation.h"
#include "games/common/game.h"
#include "games/common/top_row.h"

namespace baize::games {
namespace {

// Imaginary Thirteen: Calculation with two packs, whose foundations count in steps of one to eight.
class ImagThirteen final : public CardGame {
  static constexpr PileGroup FOUNDATIONS{0, 7};
  static constexpr int WASTE = 8;
  static constexpr int STOCK = 9;
  static constexpr std::array helpText{help_objective,         help_obj_all_to_foundations,
                                       help_obj_2pack,         help_rules,
                                       help_fnd_calculation,   help_fnd_imag_thirteen,
                                       help_fnd_calculation_2, help_fnd_two_by_two,
                                       help_ws_from_stock,     help_ws_no_move,
                                       help_stk_turn_1_only};

  void AddGameItems() override {
    UpdateReqSize(800, ByShape({.portrait = 708, .landscape = 516}));
    gameHelpText = helpText;
    AddPiles(Row{.count = 8, .x = BySide({.left = 80, .right = 40}), .y = 6, .pitch = 86}, RankSlot(ACE), SQUARED,
             CalculationFoundation(), help_lbl_foundations);
    // Replaces the Ace shown on the slots with rising ranks, Ace to Eight. The third foundation,
    // for example, starts at Three and goes on with Six, Nine, Queen and Two.
    ShowRisingRanks(Stacks(FOUNDATIONS), ACE);
    AddWasteAndStock(*this, {BySide({.left = 6, .right = 714}), 219}, {.turn = Click::DEAL1_ONLY});
    AddPiles(Row{.count = 8, .x = BySide({.left = 182, .right = 6}), .y = 126, .pitch = 77}, Slot::OUTLINE,
             South(ByShape({.portrait = 15, .landscape = 9})), HoldingPile(WASTE), help_lbl_working_stacks);
  }

  void AddItemContents() override {
    Pile deck = StartCalculation(Stacks(FOUNDATIONS));
    DealRest(MakeDeck(), deck);
    // The second pack has just been put on the rest of the first, so the shuffle has to come after
    // both are together.
    deck.Shuffle();
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(ImagThirteen)

}  // namespace baize::games
