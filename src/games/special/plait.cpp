/*
 * Supplies the layout of a hanging chain of twenty single places and leaves the deal and the play
 * to the base class. AddGameItems computes the places and passes them on with the build rule.
 */
#include "games/common/bases/hanging_column_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Plait: undo a plait of twenty cards from below, with twelve piles that build down in suit.
class Plait final : public HangingColumnGame {
  static constexpr PileGroup PLAIT{FIRST_HANGING, FIRST_HANGING + 19};
  static constexpr std::array helpText{
      help_objective,      help_obj_all_to_foundations, help_obj_2pack,     help_rules,
      help_fnd_same_start, help_fnd_then_suit_asc,      help_gen_wrap_king, help_ws_plait,
      help_gen_empty_none, help_ws_suit_desc,           help_ws_plait2,     help_stk_turn_1,
      help_stk_redeal_many};

  void AddGameItems() override {
    UpdateReqSize(700, 691);
    gameHelpText = helpText;
    Places plait;
    // Even places lie right and odd ones left, each 24 lower than the last: (253, 129), (205,
    // 153), (253, 177).
    for (int i = 0; i < PLAIT.Count(); ++i) plait.push_back({i % 2 == 0 ? 253 : 205, 129 + 24 * i});
    AddHangingBoard({.y = 150, .spread = SQUARED, .builds = Drop::DESC_SUIT, .label = help_lbl_working_stacks_v},
                    plait);
    AddHelpLabel(help_lbl_plait, PLAIT[11], PLAIT[12]);
    // The range starts at PLAIT[1], so the top place may still be filled.
    SetCompleter<KlondikeCompleter>().SetReqEmpty({PLAIT[1], PLAIT.last});
  }
};

}  // namespace

BAIZE_GAME(Plait)

}  // namespace baize::games
