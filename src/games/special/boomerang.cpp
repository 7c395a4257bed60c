/*
 * Supplies the order of ranks and the layout, and leaves the setup and play to RoundTripGame.
 */
#include "games/common/bases/round_trip_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Boomerang: each suit goes from Seven up to Ace and back again.
class Boomerang final : public RoundTripGame {
  // Sixteen steps use each of the eight ranks twice, so four suits take 64 cards, the whole of two
  // packs from Seven to Ace. The way back stops at the Seven, and the second Ace closes the pile,
  // since the first was used at the turn.
  static constexpr auto FOUNDATION_ORDER = std::to_array<int>(
      {SEVEN, EIGHT, NINE, TEN, JACK, QUEEN, KING, ACE, KING, QUEEN, JACK, TEN, NINE, EIGHT, SEVEN, ACE});
  static constexpr std::array helpText{help_objective,       help_obj_all_to_foundations,
                                       help_obj_2pack,       help_obj_boomerang,
                                       help_rules,           help_fnd_boomerang,
                                       help_fnd_boomerang_2, help_ws_british_square,
                                       help_ws_single_move,  help_gen_empty_auto_from_stk_only,
                                       help_stk_turn_1,      help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(760, 450);
    gameHelpText = helpText;
    // Twelve piles in four columns make three rows. The wide pitch of 190 leaves room for cards
    // spread to the right.
    AddRoundTripBoard({.order = FOUNDATION_ORDER,
                       .foundationX = BySide({.left = 415, .right = 6}),
                       .wasteX = BySide({.left = 92, .right = 588}),
                       .stockX = BySide({.left = 6, .right = 674}),
                       .working = Grid{.count = 12, .columns = 4, .x = 12, .y = 126, .pitchX = 190, .pitchY = 111},
                       .spread = East(6)});
  }
};

}  // namespace

BAIZE_GAME(Boomerang)

}  // namespace baize::games
