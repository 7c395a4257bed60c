// Terrace and Falling Star: eight foundations climb in alternating colours from one rank, fed by a fanned reserve and
// by working piles that refill themselves.
#pragma once

#include "games/common/bases/building_game.h"

namespace baize::games {

class TerraceGame : public BuildingGame {
 protected:
  // All but the working piles.
  void AddTerraceBoard(StockUse use, int reserveX);
};

}  // namespace baize::games
