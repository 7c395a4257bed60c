/*
 * Gives the open Spider base ten piles and its building rules, with clicks on the piles turned
 * off, and deals the whole pack face up.
 */
#include "games/common/bases/open_spider_game.h"
#include "games/common/game.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Simple Simon: one pack lies open on ten piles that shorten to the right.
class SimpleSimon final : public OpenSpiderGame {
  static constexpr int PILES = 10;
  static constexpr int LONGEST = 8;
  static constexpr std::array helpText{help_objective,          help_obj_remove_all,    help_rules,    help_ws_any_desc,
                                       help_ws_multi_move_suit, help_gen_empty_any_seq, help_ws_spider};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddOpenSpiderBoard({.piles = PILES}, SpiderPiles().SetClick(Click::NONE));
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    // Indexes 0 to 2 are capped at eight cards; from index 3 the piles shrink from seven to one. 3
    // x 8 + 28 = 52 uses up the pack.
    for (Pile& pile : Stacks()) Deal(deck, pile, {.up = std::min(PILES - pile.index, LONGEST)});
  }
};

}  // namespace

BAIZE_GAME(SimpleSimon)

}  // namespace baize::games
