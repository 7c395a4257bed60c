/*
 * Registers the single-card Klondike by handing the shared Klondike base its help text and one
 * option, the redeal slot; the turn stays at the board's default and the deal is the base's own.
 */
#include "games/common/bases/klondike_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Klondike, turning one card at a time.
class Klondik1 final : public KlondikeGame {
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_rules,      help_fnd_ace_to_king, help_ws_alt_color_desc,
      help_ws_multi_move, help_gen_empty_king_seq,     help_stk_turn_1, help_stk_redeal_many};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddKlondikeBoard({.slot = Slot::REDEAL});
  }
};

}  // namespace

BAIZE_GAME(Klondik1)

}  // namespace baize::games
