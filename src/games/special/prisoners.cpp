/*
 * Configures the captives board of the base class, which handles the layout, deal and play.
 */
#include "games/common/bases/captives_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Prisoners: free seven cards by building Ace to King over them.
class Prisoners final : public CaptivesGame {
  static constexpr std::array helpText{help_objective,      help_obj_remove_all,    help_obj_2pack,
                                       help_rules,          help_fnd_ace_to_king,   help_fnd_auto_aces,
                                       help_ws_spider,      help_fnd_trapped_cards, help_ws_alt_color_desc,
                                       help_ws_multi_move,  help_gen_empty_any_seq, help_stk_turn_1,
                                       help_stk_redeal_once};

  void AddGameItems() override {
    gameHelpText = helpText;
    // Foundations start from Aces, working piles build in alternating colours and take any card
    // when empty, and the stock may be turned over once. The help text spells out these same
    // choices and has to change with them.
    AddCaptivesBoard(
        {.startRank = ACE, .foundation = Foundation(), .working = BuildAltColorRuns(DropEmpty::ANY), .redeals = 1});
  }
};

}  // namespace

BAIZE_GAME(Prisoners)

}  // namespace baize::games
