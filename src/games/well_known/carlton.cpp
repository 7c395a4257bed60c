#include "games/common/game.h"
#include "games/common/milligan_game.h"

namespace baize::games {
namespace {

// Carlton: open piles of one to eight cards.
class Carlton final : public MilliganGame {
  static constexpr std::array helpText{help_objective,     help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,         help_fnd_ace_to_king,        help_ws_alt_color_desc,
                                       help_ws_multi_move, help_gen_empty_any_seq,      help_stk_deal_ws};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddMilliganBoard({.uprightSpread = 15}, BuildAltColorRuns(DropEmpty::ANY));
  }

  void AddItemContents() override { DealMilligan(MakeDeck(2), {.up = 1}, {.up = 1}); }
};

}  // namespace

BAIZE_GAME(Carlton)

}  // namespace baize::games
