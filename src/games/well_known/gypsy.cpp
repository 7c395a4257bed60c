#include "games/common/game.h"
#include "games/common/milligan_game.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Gypsy: the piles start with two hidden cards under an open one.
class Gypsy final : public MilliganGame {
  static constexpr std::array helpText{help_objective,     help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,         help_fnd_ace_to_king,        help_ws_alt_color_desc,
                                       help_ws_multi_move, help_gen_empty_any_seq,      help_stk_deal_ws};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddMilliganBoard({.uprightSpread = 15, .foundationsLeftX = 53}, KlondikePiles(DropEmpty::ANY));
  }

  void AddItemContents() override { DealMilligan(MakeDeck(2), {.down = 2, .up = 1}); }
};

}  // namespace

BAIZE_GAME(Gypsy)

}  // namespace baize::games
