/*
 * Deals one pack face up over ten piles, with six cards on each end pile and five on the eight
 * between: 6 + 8 x 5 + 6 = 52, so no card is left over.
 */
#include "games/common/bases/open_spider_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Miss Muffet: Curds and Whey on ten piles.
class MissMuffet final : public OpenSpiderGame {
  static constexpr PileGroup WORKING{0, 9};

  void AddGameItems() override { AddCurdsBoard({.piles = WORKING.Count()}); }

  void AddItemContents() override {
    Pile deck = MakeDeck();
    Deal(deck, Stack(WORKING.first), {.up = 6});
    DealEach(deck, Stacks({WORKING[1], WORKING[8]}), {.up = 5});
    Deal(deck, Stack(WORKING.last), {.up = 6});
  }
};

}  // namespace

BAIZE_GAME(MissMuffet)

}  // namespace baize::games
