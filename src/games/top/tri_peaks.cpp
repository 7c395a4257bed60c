#include "games/common/game.h"

namespace baize::games {
namespace {

// Tri Peaks: play three peaks down onto the waste, a rank up or down each time.
class TriPeaks final : public CardGame {
  static constexpr PileGroup PEAKS{0, 17};
  static constexpr PileGroup BOTTOM_ROW{18, 27};
  static constexpr int WASTE = 28;
  static constexpr int STOCK = 29;
  static constexpr std::array helpText{help_objective,   help_obj_all_to_stock, help_rules,          help_stk_turn_1,
                                       help_stk_any_adj, help_gen_wrap_value,   help_stk_redeal_none};

  // A covered card stays face down.
  struct WorkingRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int pos, int num) override {
      return game.StackCovered(stack) ? ClickResult::NONE : CardRules::DoClick(game, stack, pos, num);
    }
  };

  static Places Peak(int x) { return Triangle{.rows = 3, .x = x, .y = 6, .pitchX = 80, .pitchY = 32}; }

  void AddGameItems() override {
    UpdateReqSize(803, 334);
    gameHelpText = helpText;
    AddPiles(Join({Peak(126), Peak(366), Peak(606), Row{.count = 10, .x = 6, .y = 102, .pitch = 80}}), Slot::ABSENT,
             ONE_SPOT, AddRules<WorkingRules>(TopCardOnly().SetClick(Click::SHOW)));
    AddHelpLabel(help_lbl_peaks, BOTTOM_ROW[4], BOTTOM_ROW[5]);
    AddStack({BySide({.left = 412, .right = 326}), 223}, Slot::OUTLINE, SQUARED,
             Foundation(Drop::ANY, DropEmpty::NONE).AlwaysFinished().DropIf(Builds(ONE_STEP_WRAPPED)));
    AddStack({BySide({.left = 326, .right = 412}), 223}, Slot::STOCK, SQUARED,
             Stock(Click::DEAL1, WASTE).AlwaysFinished());
    AddHelpLabel(help_lbl_stock, WASTE, STOCK);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(PEAKS), {.down = 1});
    DealEach(deck, Stacks(BOTTOM_ROW), {.up = 1});
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(TriPeaks)

}  // namespace baize::games
