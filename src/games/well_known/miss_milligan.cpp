#include "games/common/bases/milligan_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Miss Milligan: the piles start with one card each, and a space takes only a King.
class MissMilligan final : public MilliganGame {
  static constexpr std::array helpText{help_objective,     help_obj_all_to_foundations, help_obj_2pack,
                                       help_rules,         help_fnd_ace_to_king,        help_ws_alt_color_desc,
                                       help_ws_multi_move, help_gen_empty_king_seq,     help_stk_deal_ws};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddMilliganBoard({.uprightSpread = 12}, BuildAltColorRuns(DropEmpty::KING));
  }

  void AddItemContents() override { DealMilligan(MakeDeck(2), {.up = 1}); }
};

}  // namespace

BAIZE_GAME(MissMilligan)

}  // namespace baize::games
