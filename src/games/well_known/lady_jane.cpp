#include "games/common/bases/harp_game.h"
#include "games/common/game.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Lady Jane: open piles built as in Spider, and a stock turned in threes.
class LadyJane final : public HarpGame {
  static constexpr std::array helpText{
      help_objective,   help_obj_all_to_foundations, help_obj_2pack,         help_rules,      help_fnd_ace_to_king,
      help_ws_any_desc, help_ws_multi_move_suit,     help_gen_empty_any_seq, help_stk_turn_3, help_stk_redeal_once};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddHarpBoard(Click::DEAL3, SpiderPiles());
  }

  void AddItemContents() override { DealHarp({.up = 1}, {.up = 1}); }
};

}  // namespace

BAIZE_GAME(LadyJane)

}  // namespace baize::games
