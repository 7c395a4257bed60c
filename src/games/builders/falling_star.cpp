/*
 * Sets up a two-pack game on the Terrace board, with eight working piles added beside it. One card
 * on the first foundation gives the start rank, eleven go to the reserve and one to each working
 * pile, so 84 of 104 remain for the stock. Single cards build down in alternating colours and may
 * wrap, for example a black King on a red Ace.
 */
#include "games/common/bases/terrace_game.h"

namespace baize::games {
namespace {

// Falling Star: Terrace with a dealt start rank, one pass through the stock and a reserve for the foundations only.
class FallingStar final : public TerraceGame {
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_rules,
                                       help_fnd_same_start,
                                       help_fnd_then_alt_color_asc,
                                       help_gen_wrap_king,
                                       help_ws_alt_color_desc,
                                       help_gen_wrap_ace,
                                       help_ws_single_move,
                                       help_gen_empty_auto_from_stk_only,
                                       help_res_begin_11,
                                       help_res_move_fnd_not_ws,
                                       help_stk_turn_1,
                                       help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddTerraceBoard({.redeals = 0}, BySide({.left = 36, .right = 738}));
    // The negated ComesFrom test refuses reserve cards on the working piles, even when rank and
    // colour fit. DropEmpty::NONE also bars the player from dropping a card into a space.
    AddWorkingPiles(Row{.count = 8, .x = BySide({.left = 190, .right = 6}), .y = 127, .pitch = 83}, South(9),
                    SinglesInOrder(DOWN_ALTERNATING_WRAPPED, DropEmpty::NONE).DropIf(std::not_fn(ComesFrom(reserve))));
  }

  void AddItemContents() override { DealOut(MakeDeck(2), {.firstFoundation = 1, .eachReserve = 11, .eachWorking = 1}); }
};

}  // namespace

BAIZE_GAME(FallingStar)

}  // namespace baize::games
