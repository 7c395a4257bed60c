/*
 * Sets up a two-pack game on the shared Dieppe board, supplying rules for foundations and piles
 * that both go by colour.
 */
#include "games/common/bases/thieves_game.h"

namespace baize::games {
namespace {

// Red and Black: the foundations, like the working piles, are built in alternating colours.
class RedAndBlack final : public ThievesGame {
  static constexpr std::array helpText{help_objective,      help_obj_all_to_foundations,    help_obj_2pack,
                                       help_rules,          help_fnd_alt_color_ace_to_king, help_ws_alt_color_desc,
                                       help_ws_multi_move,  help_gen_empty_any_seq,         help_stk_turn_1,
                                       help_stk_redeal_none};

  void AddGameItems() override {
    gameHelpText = helpText;
    // A foundation belongs to no suit: on the Ace of hearts goes a Two of spades or clubs, then a
    // red Three. Either black Two will therefore do.
    AddDieppeBoard({.foundation = OpenFoundation(Drop::ASC_ALT_COLOR), .working = BuildAltColorRuns(DropEmpty::ANY)});
    SetCompleter<KlondikeCompleter>();
  }

  void AddItemContents() override {
    // All the Aces go out here, so the deck that follows must not contain them.
    StartWithRank(Stacks(foundations), ACE);
    DealOut(MakePacksWithoutAces(), {.eachWorking = 1});
  }
};

}  // namespace

BAIZE_GAME(RedAndBlack)

}  // namespace baize::games
