/*
 * Asks the shared Spider base for its board under the two-pack help, then has the same base deal
 * the cards.
 */
#include "games/common/bases/spider_game.h"
#include "games/common/game.h"
#include "games/common/shared_help.h"

namespace baize::games {
namespace {

// Spider with two full packs.
class Spider4 final : public SpiderGame {
  void AddGameItems() override {
    gameHelpText = TWO_PACK_SPIDER_HELP;
    AddSpiderBoard();
  }

  void AddItemContents() override { DealSpider(MakeDeck(2)); }
};

}  // namespace

BAIZE_GAME(Spider4)

}  // namespace baize::games
