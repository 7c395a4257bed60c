/*
 * Gives the Easthaven base its spread and building rules, and replaces the deal with two
 * staircases that mirror each other, the rest going to the stock.
 */
#include "games/common/bases/easthaven_game.h"
#include "games/common/game.h"
#include "games/common/working_piles.h"

namespace baize::games {
namespace {

// Mount Sunflower: piles built as in Spider, with fewer hidden cards towards the middle.
class Sunflower final : public EasthavenGame {
  static constexpr std::array helpText{
      help_objective,          help_obj_all_to_foundations, help_rules,      help_fnd_ace_to_king, help_ws_any_desc,
      help_ws_multi_move_suit, help_gen_empty_any_seq,      help_stk_deal_ws};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddEasthavenBoard(Spray::SOUTH_EQUAL, SpiderPiles());
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    // Each step trades a hidden card for an open one, so a pile always gets four: 3 + 1, 2 + 2, 1
    // + 3, then 0 + 4. The next line turns back from 1 + 3.
    DealStairs(deck, Stacks({WORKING.first, WORKING[3]}), {.down = 3, .up = 1}, {.down = -1, .up = 1});
    DealStairs(deck, Stacks({WORKING[4], WORKING.last}), {.down = 1, .up = 3}, {.down = 1, .up = -1});
    DealRest(deck, Stack(STOCK));
  }
};

}  // namespace

BAIZE_GAME(Sunflower)

}  // namespace baize::games
