/*
 * Builds a Yukon-style board in which a small stock deals straight onto the columns, with no waste
 * between. The foundations, the columns and the stock are added in that order, and the constants
 * for the deal follow it.
 */
#include "games/common/game.h"
#include "games/common/top_row.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Chinese Yukon: seven piles of seven cards, and three cards held back in a stock.
class ChineseYukon final : public CardGame {
  // Four foundations take 0 to 3, so seven columns end at 10 and the stock, added last, is 11.
  static constexpr PileGroup WORKING{4, 10};
  static constexpr int STOCK = 11;
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_rules,
                                       help_fnd_ace_to_king,
                                       help_ws_alt_color_desc,
                                       help_ws_multi_move_any,
                                       help_gen_empty_king_seq,
                                       help_stk_deal_ws,
                                       help_hint,
                                       help_hint_long_stacks};

  void AddGameItems() override {
    UpdateReqSize(545, 709);
    gameHelpText = helpText;
    AddFoundationRow(*this, 4, BySide({.left = 207, .right = 18}));
    AddPiles(Row{.count = 7, .x = 6, .y = 127, .pitch = 77}, Slot::OUTLINE, SouthEqual(15),
             YukonPiles(Drop::DESC_ALT_COLOR), help_lbl_working_stacks);
    // Three cards are fewer than the seven columns, so the stock can't give each column one.
    AddStack({BySide({.left = 41, .right = 433}), 6}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, WORKING),
             help_lbl_stock);
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks({WORKING.first, WORKING[2]}), {.up = 7});
    // From the fourth column on, one more card is hidden and one fewer is open each time: 3 and 4,
    // 4 and 3, 5 and 2, 6 and 1. Each still holds seven, so 49 cards are dealt and 3 remain.
    DealStairs(deck, Stacks({WORKING[3], WORKING.last}), {.down = 3, .up = 4}, {.down = 1, .up = -1});
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(ChineseYukon)

}  // namespace baize::games
