#include "games/common/bases/osmosis_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Peek: ranks seep from one foundation to the next; the reserves show all their cards.
class Peek final : public OsmosisGame {
  void AddGameItems() override {
    UpdateReqSize(531, 492);
    AddOsmosisBoard(
        6,
        Grid{.count = 4, .columns = 2, .x = BySide({.left = 18, .right = 359}), .y = 144, .pitchX = 83, .pitchY = 180},
        South(2));
  }
};

}  // namespace

BAIZE_GAME(Peek)

}  // namespace baize::games
