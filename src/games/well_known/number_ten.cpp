#include "games/common/game.h"
#include "games/common/ten_pile_game.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Number Ten: ten piles of four cards, the top two face up.
class NumberTen final : public TenPileGame {
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,          help_fnd_ace_to_king,        help_ws_alt_color_desc,
                                       help_ws_multi_move,  help_gen_empty_any_seq,      help_stk_turn_1,
                                       help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddTenPileBoard({.width = 857, .foundationsX = {.left = 190, .right = 12}, .pilesX = 6, .pitch = 86},
                    KlondikePiles(DropEmpty::ANY));
  }

  void AddItemContents() override { DealTenPiles({.down = 2, .up = 2}); }
};

}  // namespace

BAIZE_GAME(NumberTen)

}  // namespace baize::games
