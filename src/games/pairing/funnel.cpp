/*
 * Pairs cards that total thirteen, from an upturned pyramid and two wastes. One matcher serves
 * both areas, so a waste card can go with a card of the funnel. The stock deals to the wastes.
 */
#include "games/common/game.h"
#include "games/common/open_deals.h"

namespace baize::games {
namespace {

// Funnel: a pyramid that stands on its tip, with two wastes and no redeal.
class Funnel final : public CardGame {
  static constexpr PileGroup FUNNEL{0, 27};
  static constexpr PileGroup WASTES{28, 29};
  static constexpr int STOCK = 30;
  static constexpr int ROWS = 7;
  static constexpr int GOAL = 13;
  static constexpr std::array helpText{help_objective,        help_obj_funnel,       help_rules,
                                       help_mch_pair_13,      help_gen_jqk_11_to_13, help_mch_single_king,
                                       help_mch_covered_pair, help_stk_funnel,       help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(599, 430);
    gameHelpText = helpText;
    CardRules& funnel = AddRules(Matching(AddMatcher(GOAL)));
    for (int row = 0; row < ROWS; ++row) {
      // Rows hold 7, 6, 5 and so on down to 1 card, 28 in all, which must agree with FUNNEL. The
      // shift of 43 is half the pitch, so a card lies midway between two of the row above.
      AddPiles(Row{.count = ROWS - row, .x = 6 + 43 * row, .y = 6 + 32 * row, .pitch = 86}, Slot::ABSENT, South(0),
               funnel);
    }
    AddHelpLabel(help_lbl_funnel, FUNNEL[19], FUNNEL[20]);
    AddPiles(Row{.count = 2, .x = BySide({.left = 264, .right = 178}), .y = 319, .pitch = 86}, Slot::OUTLINE, SQUARED,
             Matching(*funnel.matcher).AlwaysFinished());
    AddStack({BySide({.left = 178, .right = 350}), 319}, Slot::STOCK, SQUARED,
             Stock(Click::DEAL1, WASTES).AlwaysFinished());
    AddHelpLabel(help_lbl_stock, WASTES.first, STOCK);
  }

  // The funnel takes 28 cards, which leaves 24 for the stock.
  void AddItemContents() override { DealOpen(MakeDeck(), Stacks(FUNNEL), 1, Stack(STOCK)); }
};

}  // namespace

BAIZE_GAME(Funnel)

}  // namespace baize::games
