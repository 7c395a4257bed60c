/*
 * Deals the reserve in eight columns of four and turns the stock one card at a time onto a waste
 * that can also be built on. Reserve cards go to the foundations or the waste, and PostAction
 * keeps count of the redeals.
 */
#include "games/common/game.h"
#include "games/common/pile_locks.h"
#include "games/common/two_way_foundations.h"

namespace baize::games {
namespace {

// Alhambra: free eight reserve columns by playing to the foundations or, a rank up or down, onto the waste.
class Alhambra final : public CardGame {
  static constexpr PileGroup RESERVE{8, 15};
  static constexpr int WASTE = 16;
  static constexpr int STOCK = 17;
  static constexpr int REDEALS = 2;
  static constexpr std::array helpText{help_objective,       help_obj_all_to_foundations,  help_obj_2pack,
                                       help_rules,           help_fnd_lr_half_ace_to_king, help_res_begin_4s,
                                       help_res_alhambra,    help_gen_wrap_value,          help_stk_turn_1,
                                       help_stk_redeal_twice};

  void AddGameItems() override {
    UpdateReqSize(676, 528);
    gameHelpText = helpText;
    AddUpAndDownRow(*this, 12, 83, OpenFoundation().TakeIf(LeavesBottomCard));
    AddPiles(Row{.count = 8, .x = 12, .y = 123, .pitch = 83}, Slot::ABSENT, South(3), TopCardOnly(), help_lbl_reserve);
    // Any card may be dropped as far as Drop::ANY goes, and the added condition narrows this to
    // one rank up or down, wrapped. An empty waste takes no drop, so a card has to be turned from
    // the stock first.
    AddStack({BySide({.left = 346, .right = 260}), 327}, Slot::OUTLINE, SQUARED,
             BuildSingly(Drop::ANY, DropEmpty::NONE).SetAutoDrop().DropIf(Builds(ONE_STEP_WRAPPED)));
    AddStack({BySide({.left = 263, .right = 343}), 327}, Slot::REDEAL, SQUARED, Stock(Click::DEAL1, WASTE));
    AddHelpLabel(help_lbl_stock, WASTE, STOCK);
    SetCompleter<KlondikeCompleter>(KlondType::ASC_OR_DESC_FND);
  }

  void AddItemContents() override {
    // The foundations are started here, and the reserve and stock share the cards that come back.
    Pile deck = DealAcesAndKings(*this);
    DealEach(deck, Stacks(RESERVE), {.up = 4});
    DealRest(deck, Stack(STOCK));
  }

  void PostAction(GameAction action) override {
    CardGame::PostAction(action);
    // Two redeals allow three passes through the stock in all.
    LimitRedeals(Stack(STOCK), REDEALS);
  }
};

}  // namespace

BAIZE_GAME(Alhambra)

}  // namespace baize::games
