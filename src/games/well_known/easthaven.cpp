/*
 * Gives the shared Easthaven base its help text and Klondike building rules, then deals the
 * opening cards itself. The pile group and the stock index used in the deal come from the base, so
 * its board must be in place first.
 */
#include "games/common/bases/easthaven_game.h"
#include "games/common/game.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Easthaven: seven piles of three cards, built as in Klondike.
class Easthaven final : public EasthavenGame {
  static constexpr std::array helpText{help_objective,
                                       help_obj_all_to_foundations,
                                       help_rules,
                                       help_fnd_ace_to_king,
                                       help_ws_alt_color_desc,
                                       help_ws_multi_move,
                                       help_gen_empty_king_seq,
                                       help_stk_deal_ws,
                                       help_hint,
                                       help_hint_long_stacks};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddEasthavenBoard(Spray::SOUTH, KlondikePiles(DropEmpty::KING));
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(WORKING), {.down = 2, .up = 1});
    // The columns have taken 7 * 3 = 21 cards, which leaves 31: at one card to a column, four full
    // rounds and three over.
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(Easthaven)

}  // namespace baize::games
