#include "games/common/bases/spider_game.h"
#include "games/common/game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Will o' the Wisp: Spider with one pack, on seven piles of three cards.
class WillOTheWisp final : public SpiderGame {
  void AddGameItems() override {
    gameHelpText = ONE_PACK_SPIDER_HELP;
    AddSpiderBoard(ONE_PACK_SPIDER);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(Working()), {.down = 2, .up = 1});
    DealRest(deck, StockPile());
  }
};

}  // namespace

BAIZE_GAME(WillOTheWisp)

}  // namespace baize::games
