#include "games/common/game.h"

namespace baize::games {
namespace {

// Pyramid: take the pyramid apart in pairs that total thirteen.
class Pyramid final : public CardGame {
  static constexpr PileGroup PYRAMID{0, 27};
  static constexpr int WASTE = 28;
  static constexpr int STOCK = 29;
  static constexpr int GOAL = 13;
  static constexpr int REDEALS = 2;
  static constexpr std::array helpText{help_objective,        help_obj_pyramid,      help_rules,
                                       help_mch_pair_13,      help_gen_jqk_11_to_13, help_mch_single_king,
                                       help_mch_covered_pair, help_stk_turn_1,       help_stk_redeal_twice};

  void AddGameItems() override {
    UpdateReqSize(599, 430);
    gameHelpText = helpText;
    CardMatcher& matcher = AddMatcher(GOAL);
    AddPiles(Triangle{.rows = 7, .x = 264, .y = 6, .pitchX = 86, .pitchY = 32}, Slot::ABSENT, South(0),
             Matching(matcher));
    AddHelpLabel(help_lbl_pyramid, PYRAMID[7], PYRAMID[8]);
    AddStack({BySide({.left = 307, .right = 221}), 319}, Slot::OUTLINE, SQUARED, Matching(matcher).AlwaysFinished());
    AddStack({BySide({.left = 221, .right = 307}), 319}, Slot::REDEAL, SQUARED,
             Stock(Click::DEAL1, WASTE).AlwaysFinished());
    AddHelpLabel(help_lbl_stock, WASTE, STOCK);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(PYRAMID), {.up = 1});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    LimitRedeals(Stack(STOCK), REDEALS);
  }
};

}  // namespace

BAIZE_GAME(Pyramid)

}  // namespace baize::games
