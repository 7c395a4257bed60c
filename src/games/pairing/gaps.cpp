#include "games/common/bases/gaps_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Gaps: sort four rows from Two to King through the gaps. A shuffle leaves each row a gap right after its sorted part.
class Gaps final : public GapsGame {
  static constexpr std::array helpText{help_objective,    help_obj_addiction, help_obj_no_aces, help_rules,
                                       help_ws_addiction, help_ws_lineup_2,   help_shf_shuffle, help_shf_final,
                                       help_ws_gaps,      help_shf_shuffle_x3};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddGapsBoard();
  }

  void Redeal(Pile& gathered) override {
    gathered.Shuffle();
    for (int row = 0; row < RowCount(); ++row) {
      const PileRange spaces = RowAt(row);
      const int gap = COLUMNS - spaces.CountEmpty();
      for (int column = gap + 1; column < COLUMNS; ++column) gathered.MoveTop(spaces[column]);
    }
  }
};

}  // namespace

BAIZE_GAME(Gaps)

}  // namespace baize::games
