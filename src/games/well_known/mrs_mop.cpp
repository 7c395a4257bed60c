/*
 * Supplies the help text, pile count and building rules to the open Spider base, then deals both
 * packs out in full.
 */
#include "games/common/bases/open_spider_game.h"
#include "games/common/game.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Mrs. Mop: two packs lie open on thirteen piles.
class MrsMop final : public OpenSpiderGame {
  static constexpr std::array helpText{
      help_objective,   help_obj_remove_all,     help_obj_2pack,         help_rules,
      help_ws_any_desc, help_ws_multi_move_suit, help_gen_empty_any_seq, help_ws_spider};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddOpenSpiderBoard({.piles = 13}, SpiderPiles());
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    // Stacks() with no group takes in the whole board, and 13 x 8 = 104 uses up the deck exactly.
    DealEach(deck, Stacks(), {.up = 8});
  }
};

}  // namespace

BAIZE_GAME(MrsMop)

}  // namespace baize::games
