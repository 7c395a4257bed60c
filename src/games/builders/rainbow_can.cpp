/*
 * Sets up a one-pack game almost wholly from the Canfield helpers, choosing the foundations, the
 * number of redeals and the building order.
 */
#include "games/common/bases/canfield_game.h"

namespace baize::games {
namespace {

// Rainbow Canfield: Canfield with a stock that is turned one card at a time, three times through.
class RainbowCan final : public CanfieldGame {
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
                                       help_stk_turn_1,
                                       help_stk_redeal_twice};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddStartRankFoundations(FoundationPlaces());
    AddStockAndReserve({.redeals = 2});
    // Building wraps because the foundations need not start at Ace. If they start at Nine, they
    // pass from King to Ace and end on Eight, so in the piles a King may go on an Ace of the other
    // colour.
    AddCanfieldPiles(AddCanfieldRules(DOWN_ALTERNATING_WRAPPED));
  }

  // The single card dealt to the first foundation sets the rank on which the others start. With
  // the 13 in the reserve it leaves 38 cards for the piles and the stock.
  void AddItemContents() override { DealOut(MakeDeck(), {.firstFoundation = 1, .eachReserve = 13, .eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(RainbowCan)

}  // namespace baize::games
