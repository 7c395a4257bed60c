#include "games/common/bases/open_spider_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Curds and Whey: thirteen open piles, built down in suit or with cards of one rank.
class CurdsAndWhey final : public OpenSpiderGame {
  void AddGameItems() override { AddCurdsBoard({.piles = 13, .uprightSpread = 18}); }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    DealEach(deck, Stacks(), {.up = 4});
  }
};

}  // namespace

BAIZE_GAME(CurdsAndWhey)

}  // namespace baize::games
