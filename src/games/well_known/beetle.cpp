#include "games/common/game.h"
#include "games/common/spider_game.h"

namespace baize::games {
namespace {

// Beetle: Spider with every card of the piles face up.
class Beetle final : public SpiderGame {
  static constexpr std::array helpText{
      help_objective,          help_obj_remove_all,    help_obj_2pack, help_rules,      help_ws_any_desc,
      help_ws_multi_move_suit, help_gen_empty_any_seq, help_ws_spider, help_stk_deal_ws};

  void AddGameItems() override {
    gameHelpText = helpText;
    AddSpiderBoard();
  }

  void AddItemContents() override {
    Pile deck = MakeDeck(2);
    for (Pile& pile : Stacks(Working())) Deal(deck, pile, {.up = pile.index % 3 == 0 ? 5 : 4});
    DealRest(deck, StockPile());
  }
};

}  // namespace

BAIZE_GAME(Beetle)

}  // namespace baize::games
