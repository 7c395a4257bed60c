// Two-pack games in which each suit has a foundation that climbs from a dealt Ace and one that falls from a dealt King,
// fed by piles that are built either way round the corner.
#pragma once

#include "games/common/bases/building_game.h"

namespace baize::games {

class AceAndKingGame : public BuildingGame {
 protected:
  static constexpr PileGroup ACES{0, 3};
  static constexpr PileGroup KINGS{4, 7};

  // Two rows of four, given by their first places.
  void AddAcesAndKings(Place aces, Place kings);
  // Twelve piles in a ring round the foundations.
  void AddKiteBoard();
  static RuleSettings CrescentPiles();
  // Its touch brings the bottom card of every pile to the top.
  void AddCrescentButton(Place place, Spread spread);

  // The working piles share equally all that the foundations do not start with.
  void AddItemContents() override;
};

}  // namespace baize::games
