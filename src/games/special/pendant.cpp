#include "games/common/bases/hanging_column_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Pendant: unhook a chain of eighteen cards from below, with twelve cells to help.
class Pendant final : public HangingColumnGame {
  static constexpr PileGroup PENDANT{FIRST_HANGING, FIRST_HANGING + 17};
  static constexpr std::array helpText{
      help_objective,         help_obj_all_to_foundations, help_obj_2pack,  help_rules,          help_fnd_same_start,
      help_fnd_then_suit_asc, help_gen_wrap_king,          help_ws_pendant, help_gen_empty_none, help_ws_pendant2,
      help_stk_turn_1,        help_stk_redeal_many};

  void AddGameItems() override {
    UpdateReqSize(700, 585);
    gameHelpText = helpText;
    // Rows of two and rows of one take turns.
    Places pendant;
    for (int i = 0; i < PENDANT.Count(); ++i) pendant.push_back({184 + 43 * (2 * i % 3), 129 + 30 * (2 * i / 3)});
    AddHangingBoard({.y = 129, .spread = ONE_SPOT, .builds = Drop::NONE, .label = help_lbl_working_spaces_v}, pendant);
    AddHelpLabel(help_lbl_pendant, PENDANT[11], PENDANT[11]);
    SetCompleter<KlondikeCompleter>().SetReqEmpty({PENDANT[2], PENDANT.last});
  }
};

}  // namespace

BAIZE_GAME(Pendant)

}  // namespace baize::games
