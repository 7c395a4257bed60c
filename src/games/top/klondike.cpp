/*
 * Registers the three-card Klondike: it overrides the shared board's turn, empty-stock slot and
 * fanning, while the base class supplies the deal.
 */
#include "games/common/bases/klondike_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Klondike, turning three cards at a time.
class Klondike final : public KlondikeGame {
  static constexpr std::array helpText{
      help_objective,     help_obj_all_to_foundations, help_rules,      help_fnd_ace_to_king, help_ws_alt_color_desc,
      help_ws_multi_move, help_gen_empty_king_seq,     help_stk_turn_3, help_stk_redeal_many};

  void AddGameItems() override {
    // The help describes a three-card turn, so it has to change along with .turn below.
    gameHelpText = helpText;
    AddKlondikeBoard({.turn = Click::DEAL3, .slot = Slot::REDEAL, .fanned = true});
  }
};

}  // namespace

BAIZE_GAME(Klondike)

}  // namespace baize::games
