/*
 * Deals rows of five from the stock over five piles, from which cards that total thirteen are
 * removed. The stock's own click rule handles the end of the pack, where too few cards are left
 * for a row. Piles are added in the order of their indexes: working piles, spaces, stock.
 */
#include "games/common/game.h"
#include "games/common/open_deals.h"

namespace baize::games {
namespace {

// Baroness: remove thirteens from the tops of five piles, which each deal covers again.
class Baroness final : public CardGame {
  static constexpr PileGroup WORKING{0, 4};
  static constexpr PileGroup SPACES{5, 6};
  static constexpr int STOCK = 7;
  static constexpr int GOAL = 13;
  static constexpr std::array helpText{help_objective,   help_obj_remove_all,   help_rules,
                                       help_mch_pair_13, help_gen_jqk_11_to_13, help_mch_single_king,
                                       help_stk_deal_ws, help_stk_baroness};

  // The last two cards get places of their own.
  struct StockRules final : CardRules {
    // The opening row leaves 47 cards, and nine more rows of five bring the stock down to exactly
    // 2, the number of spaces. Each space then gets one card face up. At any other size the usual
    // deal to the working piles runs.
    ClickResult DoClick(CardGame& game, Pile& stack, int pos, int num) override {
      if (stack.GetSize() != SPACES.Count()) return CardRules::DoClick(game, stack, pos, num);
      DealEach(stack, game.Stacks(SPACES), {.up = 1});
      return ClickResult::CHANGED;
    }
  };

  void AddGameItems() override {
    UpdateReqSize(495, 396);
    gameHelpText = helpText;
    // Piles and spaces share these rules and their matcher, so a card in a space can pair with one
    // on a pile.
    CardRules& rules = AddRules(Matching(AddMatcher(GOAL)));
    const int stockX = BySide({.left = 6, .right = 409});
    AddPiles(Row{.count = 5, .x = BySide({.left = 110, .right = 6}), .y = 6, .pitch = 77}, Slot::OUTLINE, South(9),
             rules, help_lbl_working_stacks);
    AddPiles(Column{.count = 2, .x = stockX, .y = 6, .pitch = 108}, Slot::OUTLINE, Squared(0), rules,
             help_lbl_working_spaces_v);
    AddStack({stockX, 238}, Slot::STOCK, SQUARED, AddRules<StockRules>(Stock(Click::DEAL1, WORKING)), help_lbl_stock);
  }

  void AddItemContents() override { DealOpen(MakeDeck(), Stacks(WORKING), 1, Stack(STOCK)); }
};

}  // namespace

BAIZE_GAME(Baroness)

}  // namespace baize::games
