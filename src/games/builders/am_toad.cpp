/*
 * Puts eight foundations over eight working piles, with the reserve and the stock at one side, and
 * deals two packs onto them. The card dealt to the first foundation sets the rank from which the
 * foundations start, and both they and the working piles run on past the end of the suit.
 * AddGameItems fills the pile groups, so it has to come before the deal.
 */
#include "games/common/bases/canfield_game.h"

namespace baize::games {
namespace {

// American Toad: Canfield with two packs, eight piles built in suit and a reserve of twenty.
class AmToad final : public CanfieldGame {
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_rules,
                                       help_fnd_same_start,
                                       help_fnd_then_suit_asc,
                                       help_gen_wrap_king,
                                       help_ws_suit_desc,
                                       help_gen_wrap_ace,
                                       help_ws_multi_move,
                                       help_gen_empty_from_stk_res,
                                       help_res_begin_20,
                                       help_res_move_fnd_ws,
                                       help_stk_turn_1,
                                       help_stk_redeal_once};

  void AddGameItems() override {
    UpdateReqSize(803, ByShape({.portrait = 618, .landscape = 426}));
    gameHelpText = helpText;
    AddStartRankFoundations(Row{.count = 8, .x = BySide({.left = 139, .right = 9}), .y = 6, .pitch = 83});
    // The reserve stands in the same column as the waste and stock, at height 18 against their
    // 177, so the x values of both calls have to change together.
    AddReserve({{BySide({.left = 6, .right = 717}), 18}}, Slot::ABSENT, SQUARED);
    AddWasteAndStock(WasteBeside({BySide({.left = 6, .right = 717}), 177}), {.redeals = 1});
    // The order wraps because the start rank can be any: with foundations that start at 9, the
    // King is followed there by the Ace, so here a King may lie on an Ace of its suit. The extra
    // condition limits which cards may fill a space.
    AddWorkingPiles(Row{.count = 8, .x = BySide({.left = 187, .right = 6}), .y = 126, .pitch = 77},
                    South(ByShape({.portrait = 12, .landscape = 6})),
                    RunsInOrder(DOWN_IN_SUIT_WRAPPED, DropEmpty::ANY).DropIf(FillsFromWasteOrReserve()));
    SetCompleter<KlondikeCompleter>();
  }

  // Of 104 cards, 1 opens the foundations, 20 go to the reserve and 8 to the working piles, which
  // leaves 75 for the stock.
  void AddItemContents() override { DealOut(MakeDeck(2), {.firstFoundation = 1, .eachReserve = 20, .eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(AmToad)

}  // namespace baize::games
