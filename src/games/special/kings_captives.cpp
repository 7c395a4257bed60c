/*
 * Supplies the ranks, building rules and number of redeals for a board that the base class sets
 * up. Foundations start with a King and go on in suit through Ace and Two up to Queen.
 */
#include "games/common/bases/captives_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// King's Captives: free seven cards by building King, Ace and on to Queen over them.
class KingsCaptives final : public CaptivesGame {
  static constexpr std::array helpText{
      help_objective,           help_obj_remove_all, help_obj_2pack,         help_rules,        help_fnd_twin_queens,
      help_fnd_auto_kings,      help_ws_spider,      help_fnd_trapped_cards, help_ws_suit_desc, help_ws_multi_move,
      help_gen_empty_queen_seq, help_stk_turn_1,     help_stk_redeal_twice};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddCaptivesBoard({.startRank = KING,
                      .foundation = Foundation(Drop::ANY, DropEmpty::KING).DropIf(Builds(UP_IN_SUIT_WRAPPED)),
                      .working = BuildRuns(Take::DESC_SUIT, Drop::DESC_SUIT, DropEmpty::ANY).DropIf(StartsWith(QUEEN)),
                      .redeals = 2});
  }
};

}  // namespace

BAIZE_GAME(KingsCaptives)

}  // namespace baize::games
