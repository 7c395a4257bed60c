#include "games/common/bases/gaps_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Addiction: Gaps, but after a shuffle the gaps may lie anywhere.
class Addiction final : public GapsGame {
  static constexpr std::array helpText{help_objective,   help_obj_addiction, help_obj_no_aces,
                                       help_rules,       help_ws_addiction,  help_ws_lineup_2,
                                       help_shf_shuffle, help_shf_final,     help_shf_shuffle_x3};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddGapsBoard();
  }
};

}  // namespace

BAIZE_GAME(Addiction)

}  // namespace baize::games
