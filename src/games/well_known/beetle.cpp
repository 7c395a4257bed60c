#include "games/common/bases/spider_game.h"
#include "games/common/game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Beetle: Spider with every card of the piles face up.
class Beetle final : public SpiderGame {
  void AddGameItems() override {
    gameHelpText = TWO_PACK_SPIDER_HELP;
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
