#include "games/common/bases/thirteens_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Bavarian Patience: build eight piles of thirteen, with two more to help and one pass through the stock.
class Bavarian final : public ThirteensGame {
  static constexpr int PILES = 10;
  static constexpr int REDEALS = 0;
  static constexpr std::array helpText{
      help_objective,     help_obj_german,     help_obj_2pack,          help_rules,      help_ws_any_asc,
      help_gen_wrap_king, help_ws_single_move, help_gen_empty_any_card, help_stk_turn_1, help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddThirteensBoard(PILES, AddRules<EmptyOrFullRules>(WorkingSettings()), REDEALS);
  }
};

}  // namespace

BAIZE_GAME(Bavarian)

}  // namespace baize::games
