/*
 * Lays out a two-pack game with nine working piles, an eleven-card reserve and a stock that turns
 * three cards at a time and allows two redeals.
 */
#include "games/common/bases/terrace_game.h"

namespace baize::games {
namespace {

// Terrace: the first card that you play to a foundation sets the rank that all eight start with.
class Terrace final : public TerraceGame {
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
                                       help_res_move_fnd_ws,
                                       help_stk_turn_3,
                                       help_stk_redeal_twice};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddTerraceBoard({.turn = Click::DEAL3, .redeals = 2}, BySide({.left = 6, .right = 768}));
    // The sequence wraps, so a red King may go on a black Ace. DropEmpty::ANY would let any card
    // into a space, but the added IsNoSpace test refuses every drop on an empty pile.
    AddWorkingPiles(Row{.count = 9, .x = BySide({.left = 107, .right = 6}), .y = 127, .pitch = 83}, South(9),
                    SinglesInOrder(DOWN_ALTERNATING_WRAPPED, DropEmpty::ANY).DropIf(IsNoSpace));
  }

  // No firstFoundation is given, unlike in Simplicity, so the foundations start empty and the
  // player chooses the rank. The deal uses 11 + 9 = 20 of the 104 cards and leaves 84.
  void AddItemContents() override { DealOut(MakeDeck(2), {.eachReserve = 11, .eachWorking = 1}); }

  // Only the refill may fill a space.
  static bool IsNoSpace(const DropAttempt& drop) { return !drop.target.IsEmpty(); }
};

}  // namespace

BAIZE_GAME(Terrace)

}  // namespace baize::games
