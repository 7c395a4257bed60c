// Four foundations that take their suit in any order, but only ranks that have reached the foundation before them.
#pragma once

#include "games/common/bases/building_game.h"

namespace baize::games {

class OsmosisGame : public BuildingGame {
 protected:
  void AddOsmosisBoard(int stockY, const Places& reserves, Spread reserveSpread);
  void AddItemContents() override;
  void PostAction(GameAction action) override;
};

}  // namespace baize::games
