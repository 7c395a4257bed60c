/*
 * Everything but the number of packs and the help texts comes from GapsGame, which builds the
 * board.
 */
#include "games/common/bases/gaps_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Double Addiction: Addiction with two packs in eight rows.
class DoubleAddict final : public GapsGame {
 public:
  // The pack count goes in through the constructor, so the base already has it when AddGameItems
  // asks for the board.
  DoubleAddict() : GapsGame(PACKS) {}

 private:
  static constexpr int PACKS = 2;
  static constexpr std::array helpText{help_objective, help_obj_addiction, help_obj_2pack,   help_obj_no_aces,
                                       help_rules,     help_ws_addiction,  help_ws_lineup_2, help_shf_shuffle,
                                       help_shf_final, help_shf_shuffle_x3};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddGapsBoard();
  }
};

}  // namespace

BAIZE_GAME(DoubleAddict)

}  // namespace baize::games
