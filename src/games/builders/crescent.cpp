#include "games/common/bases/ace_and_king_game.h"

namespace baize::games {
namespace {

// Crescent: an arch of sixteen squared piles built either way in suit, whose bottom cards can be brought up three
// times.
class Crescent final : public AceAndKingGame {
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations,  help_obj_2pack,
                                       help_rules,          help_fnd_bt_half_ace_to_king, help_ws_suit_adj,
                                       help_gen_wrap_value, help_gen_empty_none,          help_shf_cresent,
                                       help_shf_shuffle_x3};

  void AddGameItems() override {
    UpdateReqSize(721, 540);
    gameHelpText = helpText;
    AddAcesAndKings({192, 272}, {192, 161});
    Places arch = Row{.count = 8, .x = 42, .y = 6, .pitch = 80};
    for (int i = 0; i < 4; ++i)
      arch = Join({arch, Row{.count = 2, .x = 33 - 9 * i, .y = 117 + 105 * i, .pitch = 578 + 18 * i}});
    working = AddPiles(arch, Slot::OUTLINE, Squared(2), CrescentPiles());
    AddHelpLabel(help_lbl_working_stacks, working.first, working[7]);
    AddCrescentButton({320, 413}, SQUARED);
  }
};

}  // namespace

BAIZE_GAME(Crescent)

}  // namespace baize::games
