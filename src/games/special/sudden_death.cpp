/*
 * Supplies a rank sequence, positions and help text to the shared round-trip board, which takes
 * care of the rest of the game. The sequence decides which rank a foundation needs next, and the
 * ten working piles are described as a single row.
 */
#include "games/common/bases/round_trip_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Sudden Death: each suit goes from Nine up to Ace and back again.
class SuddenDeath final : public RoundTripGame {
  // The position in this list matters, not just the rank: after the first King comes an Ace, but
  // after the second comes a Queen. Nine to Ace occur twice each, so one run takes 12 cards, and
  // four suits need 48.
  static constexpr auto FOUNDATION_ORDER =
      std::to_array<int>({NINE, TEN, JACK, QUEEN, KING, ACE, KING, QUEEN, JACK, TEN, NINE, ACE});
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_obj_2pack,
                                       help_obj_sudden_death,
                                       help_rules,
                                       help_fnd_sudden_death,
                                       help_fnd_sudden_death_2,
                                       help_ws_british_square,
                                       help_ws_single_move,
                                       help_gen_empty_auto_from_stk_only,
                                       help_stk_turn_1,
                                       help_stk_redeal_none};

  void AddGameItems() override {
    UpdateReqSize(857, 426);
    gameHelpText = helpText;
    AddRoundTripBoard({.order = FOUNDATION_ORDER,
                       .foundationX = BySide({.left = 510, .right = 6}),
                       .wasteX = BySide({.left = 92, .right = 685}),
                       .stockX = BySide({.left = 6, .right = 771}),
                       .working = Row{.count = 10, .x = 6, .y = 126, .pitch = 86},
                       .spread = South(6)});
  }
};

}  // namespace

BAIZE_GAME(SuddenDeath)

}  // namespace baize::games
