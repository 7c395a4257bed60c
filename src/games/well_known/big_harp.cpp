#include "games/common/game.h"
#include "games/common/harp_game.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Big Harp: two-pack Klondike with its longest pile on the left.
class BigHarp final : public HarpGame {
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,          help_fnd_ace_to_king,        help_ws_alt_color_desc,
                                       help_ws_multi_move,  help_gen_empty_king_seq,     help_stk_turn_1,
                                       help_stk_redeal_once};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddHarpBoard(Click::DEAL1, KlondikePiles(DropEmpty::KING));
  }

  void AddItemContents() override { DealHarp({.down = 9, .up = 1}, {.down = -1}); }
};

}  // namespace

BAIZE_GAME(BigHarp)

}  // namespace baize::games
