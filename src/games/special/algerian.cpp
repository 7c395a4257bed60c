/*
 * Combines eight foundations, eight working piles and six reserve piles with a stock that has its
 * own click rule. The reserve gives up top cards only, and each deal from the stock buries it
 * deeper. Pile numbers follow the order in which AddGameItems adds the piles, so the constants and
 * those calls must change together.
 */
#include "games/common/game.h"
#include "games/common/two_way_foundations.h"
#include "games/common/wrapped_piles.h"

namespace baize::games {
namespace {

// Algerian: build up or down in suit, fed by six reserve piles that the stock keeps covering.
class Algerian final : public CardGame {
  static constexpr PileGroup WORKING{8, 15};
  static constexpr PileGroup RESERVE{16, 21};
  static constexpr int STOCK = 22;
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations,  help_obj_2pack,
                                       help_rules,          help_fnd_lr_half_ace_to_king, help_ws_suit_adj,
                                       help_ws_single_move, help_gen_wrap_value,          help_gen_empty_any_card,
                                       help_res_begin_4s,   help_res_move_fnd_ws,         help_stk_algerian};

  // Two cards for each reserve pile, but the last eight go to the working piles.
  struct StockRules final : CardRules {
    ClickResult DoClick(CardGame& game, Pile& stack, int /*pos*/, int /*num*/) override {
      if (stack.IsEmpty()) return ClickResult::NONE;
      // The setup leaves 104 - 12 - 24 = 68 cards in the stock. Five clicks of twelve bring it
      // down to 8, which is no longer more than the number of working piles, so the sixth click
      // deals one card to each of those. An empty stock does nothing, as there is no redeal.
      if (stack.GetSize() > WORKING.Count()) {
        DealEach(stack, game.Stacks(RESERVE), {.up = 2});
      } else {
        DealEach(stack, game.Stacks(WORKING), {.up = 1});
      }
      return ClickResult::CHANGED;
    }
  };

  void AddGameItems() override {
    UpdateReqSize(700, 534);
    gameHelpText = helpText;
    AddUpAndDownRow(*this, 12, 86, OpenWithoutTwins());
    AddPiles(Row{.count = 8, .x = 12, .y = 126, .pitch = 86}, Slot::OUTLINE, South(6),
             SinglesInOrder(NEIGHBOUR_IN_SUIT_WRAPPED, DropEmpty::ANY), help_lbl_working_stacks);
    AddPiles(Row{.count = 6, .x = BySide({.left = 184, .right = 12}), .y = 420, .pitch = 86}, Slot::OUTLINE, SQUARED,
             TopCardOnly(), help_lbl_reserve);
    AddStack({BySide({.left = 39, .right = 578}), 420}, Slot::STOCK, SQUARED, AddRules<StockRules>(), help_lbl_stock);
    SetCompleter<KlondikeCompleter>(KlondType::ASC_OR_DESC_FND);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    // The first four working piles get two cards and the other four get one, twelve in all.
    DealEach(deck, Stacks({WORKING.first, WORKING[3]}), {.up = 2});
    DealEach(deck, Stacks({WORKING[4], WORKING.last}), {.up = 1});
    DealEach(deck, Stacks(RESERVE), {.up = 4});
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(Algerian)

}  // namespace baize::games
