#include "games/common/bases/thirteens_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// German Patience: build eight piles of thirteen in two passes through the stock.
class German final : public ThirteensGame {
  static constexpr int PILES = 8;
  static constexpr int REDEALS = 1;
  static constexpr std::array helpText{
      help_objective,     help_obj_german,     help_obj_2pack,          help_rules,      help_ws_any_asc,
      help_gen_wrap_king, help_ws_single_move, help_gen_empty_any_card, help_stk_turn_1, help_stk_redeal_once};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddThirteensBoard(PILES, WorkingSettings(), REDEALS);
  }
};

}  // namespace

BAIZE_GAME(German)

}  // namespace baize::games
