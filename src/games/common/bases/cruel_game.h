// Cruel and Perseverance: twelve piles of four, and a button that closes their gaps without changing the cards' order.
// The button works only while that would change something.
#pragma once

#include "games/common/bases/building_game.h"

namespace baize::games {

class CruelGame : public BuildingGame {
 protected:
  static constexpr int PILE_SIZE = 4;

  void AddCloseUpButton(Place place, int redeals);
  void PostAction(GameAction action) override;

 private:
  void CloseUp();
  bool IsClosedUp() const;
};

}  // namespace baize::games
