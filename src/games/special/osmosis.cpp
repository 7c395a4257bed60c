#include "games/common/bases/osmosis_game.h"
#include "games/common/game.h"

namespace baize::games {
namespace {

// Osmosis: ranks seep from one foundation to the next; each reserve shows only its top card.
class Osmosis final : public OsmosisGame {
  void AddGameItems() override {
    UpdateReqSize(531, 490);
    AddOsmosisBoard(
        238,
        Grid{.count = 4, .columns = 2, .x = BySide({.left = 6, .right = 359}), .y = 6, .pitchX = 83, .pitchY = 108},
        SQUARED);
  }
};

}  // namespace

BAIZE_GAME(Osmosis)

}  // namespace baize::games
