/*
 * Deals one pack so that a single card on the first foundation sets the start rank, and hands the
 * rules for stock, reserve and piles to the shared Canfield setup. What differs here is the turn
 * of three cards and the wider waste that goes with it.
 */
#include "games/common/bases/canfield_game.h"

namespace baize::games {
namespace {

// Canfield: work off a reserve of thirteen with four piles and a stock that is turned in threes, as often as you like.
class Canfield final : public CanfieldGame {
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_rules,
                                       help_fnd_same_start,
                                       help_fnd_then_suit_asc,
                                       help_gen_wrap_king,
                                       help_ws_alt_color_desc,
                                       help_gen_wrap_ace,
                                       help_ws_multi_move,
                                       help_gen_empty_from_stk_res,
                                       help_res_begin_13,
                                       help_res_move_fnd_ws,
                                       help_stk_turn_3,
                                       help_stk_redeal_many};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddStartRankFoundations(FoundationPlaces());
    // East(2) fans the top 2 + 1 cards, so the three cards of a turn can be seen together. The
    // stock keeps its usual place and only the waste gets a new one.
    AddStockAndReserve(
        {.turn = Click::DEAL3, .redeals = StockUse::WITHOUT_LIMIT},
        {.stock = StockPlaces().stock, .waste = {BySide({.left = 92, .right = 346}), 180}, .wasteSpread = East(2)});
    AddCanfieldPiles(AddCanfieldRules(DOWN_ALTERNATING_WRAPPED));
  }

  // 1 + 13 + 4 cards leave 34 for the stock: eleven turns of three and one single card.
  void AddItemContents() override { DealOut(MakeDeck(), {.firstFoundation = 1, .eachReserve = 13, .eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(Canfield)

}  // namespace baize::games
