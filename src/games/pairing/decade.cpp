/*
 * RunRemovalGame provides the board, and RunToRemove decides whether the cards between two chosen
 * ends may go, returning the group to remove or nothing.
 */
#include "games/common/bases/line_game.h"
#include "games/common/game.h"
#include "games/common/hand_values.h"

namespace baize::games {
namespace {

// Decade: remove runs of neighbouring cards that total ten, twenty or thirty.
class Decade final : public RunRemovalGame {
  static constexpr int DECADE = 10;
  static constexpr int HIGHEST_TOTAL = 30;
  static constexpr std::array helpText{help_objective,  help_obj_remove_all, help_rules,
                                       help_mch_decade, help_gen_jqk_are_10, help_ws_row_wrap};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddRunBoard();
  }

  std::optional<PileGroup> RunToRemove(PileGroup ends) const override {
    // Without the test for a single pile, a Ten could be removed on its own.
    if (ends.Count() == 1 || Stack(ends.first).IsEmpty() || Stack(ends.last).IsEmpty()) return std::nullopt;
    int total = 0;
    for (const Pile& space : Stacks(ends)) total += Pips(space.TopCard());
    // A 6, a Ten and a 4 make 20 and go; four Tens make 40 and stay.
    if (total > HIGHEST_TOTAL || total % DECADE != 0) return std::nullopt;
    return ends;
  }
};

}  // namespace

BAIZE_GAME(Decade)

}  // namespace baize::games
