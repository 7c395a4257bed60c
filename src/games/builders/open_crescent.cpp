/*
 * Supplies only the help text and the layout of a two-pack game; it defines no deal of its own and
 * leaves that to the base class.
 */
#include "games/common/bases/ace_and_king_game.h"

namespace baize::games {
namespace {

// Open Crescent: Crescent with its piles fanned out, so that their cards can be seen.
class OpenCrescent final : public AceAndKingGame {
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations,  help_obj_2pack,
                                       help_rules,          help_fnd_lr_half_ace_to_king, help_ws_suit_adj,
                                       help_gen_wrap_value, help_gen_empty_none,          help_shf_cresent,
                                       help_shf_shuffle_x3};

  void AddGameItems() override {
    UpdateReqSize(786, 543);
    gameHelpText = helpText;
    const int x = BySide({.left = 92, .right = 6});
    // The second group keeps a fixed distance from the first, so both shift together: 92 and 436
    // with the button on the left, 6 and 350 with it on the right.
    AddAcesAndKings({x, 6}, {x + 344, 6});
    // Sixteen piles in four columns make four rows, and the wide 196 pitch leaves room for cards
    // spread eastwards.
    AddWorkingPiles(Grid{.count = 16, .columns = 4, .x = 12, .y = 126, .pitchX = 196, .pitchY = 105}, East(6),
                    CrescentPiles());
    AddCrescentButton({BySide({.left = 6, .right = 709}), 15}, ONE_SPOT);
  }
};

}  // namespace

BAIZE_GAME(OpenCrescent)

}  // namespace baize::games
