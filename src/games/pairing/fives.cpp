#include "games/common/game.h"
#include "games/common/hand_values.h"
#include "games/common/open_deals.h"

namespace baize::games {
namespace {

// Fives: a whole pile leaves when it totals a multiple of five. The stock adds a card to each that is left.
class Fives final : public CardGame {
  static constexpr PileGroup WORKING{0, 9};
  static constexpr int STOCK = 10;
  static constexpr std::array helpText{help_objective, help_obj_remove_all_from_ws, help_rules,
                                       help_mch_fives, help_gen_jqk_are_10,         help_ws_no_move,
                                       help_stk_fives};

  struct WorkingRules final : CardRules {
    ClickResult DoClick(CardGame& /*game*/, Pile& stack, int /*pos*/, int num) override {
      if (num == 0 || TotalPips(stack.Cards()) % FIVE != 0) return ClickResult::NONE;
      stack.Delete(stack.GetSize());
      return ClickResult::CHANGED;
    }
  };

  void AddGameItems() override {
    UpdateReqSize(776, 411);
    gameHelpText = helpText;
    AddPiles(Row{.count = 10, .x = 6, .y = 117, .pitch = 77}, Slot::ABSENT, South(6), AddRules<WorkingRules>(),
             help_lbl_working_stacks);
    AddStack({343, 6}, Slot::STOCK, SQUARED, Stock(Click::DEAL1_MORE, WORKING).AlwaysFinished(), help_lbl_stock);
  }

  void AddItemContents() override { DealOpen(MakeDeck(), Stacks(WORKING), 2, Stack(STOCK)); }
};

}  // namespace

BAIZE_GAME(Fives)

}  // namespace baize::games
