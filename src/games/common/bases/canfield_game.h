// Canfield and its kin: a reserve and a waste feed the foundations and a few working piles, and only those two may
// fill an empty working pile.
#pragma once

#include "games/common/bases/building_game.h"

namespace baize::games {

class CanfieldGame : public BuildingGame {
 protected:
  // The one-pack board, in the order in which its piles are added.
  static Places FoundationPlaces();
  static StockSite StockPlaces();
  void AddStockAndReserve(StockUse use, const StockSite& site = StockPlaces());
  static Places WorkingPlaces();
  void AddCanfieldPiles(PileRules rules, const Places& places = WorkingPlaces());

  DropTest FillsFromWasteOrReserve() const;
  // Runs round the corner.
  CardRules& AddCanfieldRules(Sequence order);
};

}  // namespace baize::games
