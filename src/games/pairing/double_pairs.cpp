/*
 * Any two top cards of one rank can be removed by the matcher that all nine piles share, and a
 * click on the stock lays a new card on each pile. Emptied piles are not refilled in between.
 */
#include "games/common/game.h"
#include "games/common/matchers.h"
#include "games/common/open_deals.h"

namespace baize::games {
namespace {

// Double Pairs: remove pairs of one rank from nine piles, which each deal covers again.
class DoublePairs final : public CardGame {
  static constexpr PileGroup WORKING{0, 8};
  static constexpr int STOCK = 9;
  static constexpr std::array helpText{help_objective, help_obj_remove_all, help_obj_2pack,
                                       help_rules,     help_mch_pair_same,  help_stk_deal_ws};

  void AddGameItems() override {
    UpdateReqSize(785, 460);
    gameHelpText = helpText;
    AddPiles(Row{.count = 9, .x = BySide({.left = 92, .right = 6}), .y = 6, .pitch = 77}, Slot::OUTLINE, South(11),
             Matching(AddMatcher<PairMatcher>(HaveSameRank)), help_lbl_working_stacks);
    AddStack({BySide({.left = 6, .right = 699}), 51}, Slot::STOCK, SQUARED, Stock(Click::DEAL1, WORKING),
             help_lbl_stock);
  }

  // The deal takes 45 of the 104 cards. The 59 in the stock make six full rounds of nine and a
  // last one of five.
  void AddItemContents() override { DealOpen(MakeDeck(2), Stacks(WORKING), 5, Stack(STOCK)); }
};

}  // namespace

BAIZE_GAME(DoublePairs)

}  // namespace baize::games
