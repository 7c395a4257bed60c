/*
 * Uses the shared ten-pile board and deal with a building rule of its own, made by narrowing a
 * general one.
 */
#include "games/common/bases/ten_pile_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Indian: single cards are built down in any suit but their own.
class Indian final : public TenPileGame {
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,          help_fnd_ace_to_king,        help_ws_chg_suit_desc,
                                       help_ws_single_move, help_gen_empty_any_card,     help_stk_turn_1,
                                       help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddTenPileBoard({.width = 857, .foundationsX = {.left = 190, .right = 6}, .pilesX = 6, .pitch = 86},
                    BuildSingly(Drop::DESC_ANY, DropEmpty::ANY)
                        .SetClick(Click::SHOW)
                        .DropIf(Builds({Direction::DOWN, Suits::OTHER})));
  }

  void AddItemContents() override { DealTenPiles({.down = 1, .up = 2}); }
};

}  // namespace

BAIZE_GAME(Indian)

}  // namespace baize::games
