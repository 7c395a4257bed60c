#include "games/common/bases/line_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Seven Up: remove runs of up to four neighbouring cards that total a multiple of seven.
class SevenUp final : public RunRemovalGame {
  static constexpr int LONGEST_RUN = 4;
  static constexpr std::array helpText{help_objective,    help_obj_remove_all,   help_rules,
                                       help_mch_seven_up, help_gen_jqk_11_to_13, help_ws_row_wrap};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddRunBoard();
  }

  std::optional<PileGroup> RunToRemove(PileGroup ends) const override {
    int total = 0;
    for (const Pile& space : Stacks(ends)) total += space.TopCard().value;
    if (ends.Count() > LONGEST_RUN || total % SEVEN != 0) return std::nullopt;
    return ends;
  }
};

}  // namespace

BAIZE_GAME(SevenUp)

}  // namespace baize::games
