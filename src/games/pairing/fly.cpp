/*
 * Sets up a two-pack game in which the Aces never pass through the deck. The Frog base supplies
 * the board, and this class gives it positions and a spread for the reserve. The deal lays the
 * Aces on the foundations, then fills the reserve and the stock.
 */
#include "games/common/bases/frog_game.h"
#include "games/common/game.h"
#include "games/common/open_deals.h"
#include "games/common/prepared_decks.h"

namespace baize::games {
namespace {

// Fly: Frog with all eight Aces laid out at the start, and a reserve that lies open.
class Fly final : public FrogGame {
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,          help_fnd_any_ace_to_king,    help_ws_from_stock,
                                       help_ws_no_move,     help_res_begin_13,           help_res_move_fnd_not_ws,
                                       help_stk_turn_1_only};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddFrogBoard({.reserveY = 286, .reserveSpread = South(7), .stockY = 141});
  }

  void AddItemContents() override {
    StartWithSuits(Stacks(FOUNDATIONS), ACE, {Suit::SPADE, Suit::HEART, Suit::CLUB, Suit::DIAMOND});
    // The packs run from Two to King, since the Aces above are already out.
    DealOpen(MakeMergedPacks(TWO, KING), Stacks(RESERVE), RESERVE_SIZE, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(Fly)

}  // namespace baize::games
