/*
 * One matcher serves the seven table piles and the waste, so a pair may be made up from both.
 * After a click PostAction fills emptied table piles and turns up whatever card is then on top.
 * The stock deals three cards at a time to the waste.
 */
#include "games/common/game.h"
#include "games/common/matchers.h"

namespace baize::games {
namespace {

// Fifteen Rush: a Klondike table is cleared in pairs that total fifteen, and pairs of Aces.
class FifteenRush final : public CardGame {
  static constexpr PileGroup WORKING{0, 6};
  static constexpr int WASTE = 7;
  static constexpr int STOCK = 8;
  static constexpr int GOAL = 15;
  static constexpr std::array helpText{help_objective,        help_obj_remove_all,   help_rules,
                                       help_mch_fifteen_rush, help_gen_jqk_11_to_13, help_gen_empty_auto_from_stk_only,
                                       help_stk_turn_3,       help_stk_redeal_many,  help_stk_fifteen_rush};

  static bool GoTogether(Card touched, Card selected) {
    const int total = touched.value + selected.value;
    // Fifteen is reached by pairs from 2 and King to 7 and 8. An Ace would need a 14, so Aces pair
    // with each other, and no other two cards total 2.
    return !touched.down && (total == GOAL || total == 2 * ACE);
  }

  void AddGameItems() override {
    UpdateReqSize(599, 298);
    gameHelpText = helpText;
    CardMatcher& matcher = AddMatcher<PairMatcher>(GoTogether);
    AddPiles(Row{.count = 7, .x = 6, .y = 127, .pitch = 86}, Slot::OUTLINE, South(6), Matching(matcher),
             help_lbl_working_stacks);
    AddStack({BySide({.left = 92, .right = 400}), 15}, Slot::OUTLINE, East(2), Matching(matcher));
    AddStack({BySide({.left = 6, .right = 513}), 6}, Slot::REDEAL, SQUARED, Stock(Click::DEAL3, WASTE));
    AddHelpLabel(help_lbl_stock, WASTE, STOCK);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    // The stairs of one to seven cards take 28, which leaves 24 in the stock, or eight deals of
    // three.
    DealStairs(deck, Stacks(WORKING), {.up = 1}, {.down = 1});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    if (action != GameAction::CLICK) return;
    // The waste is named first, and the stock after it as the second source.
    RefillSpaces(*this, WORKING, {WASTE, STOCK});
    // This has to follow the refill, so that new cards in empty piles are turned up as well as
    // those a removal has uncovered.
    for (Pile& pile : Stacks(WORKING)) pile.TurnTop(Face::UP);
  }
};

}  // namespace

BAIZE_GAME(FifteenRush)

}  // namespace baize::games
