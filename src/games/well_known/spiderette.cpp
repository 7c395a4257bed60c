#include "games/common/bases/spider_game.h"
#include "games/common/game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Spiderette: Spider with one pack, dealt as in Klondike.
class Spiderette final : public SpiderGame {
  void AddGameItems() override {
    gameHelpText = ONE_PACK_SPIDER_HELP;
    AddSpiderBoard(ONE_PACK_SPIDER);
  }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealStairs(deck, Stacks(Working()), {.up = 1}, {.down = 1});
    DealRest(deck, StockPile());
  }
};

}  // namespace

BAIZE_GAME(Spiderette)

}  // namespace baize::games
