// Frog and Fly: two packs go up regardless of suit, by way of five holding piles, while a reserve of thirteen cards can
// be played to the foundations only. They differ in how the Aces are found and in how much of the reserve shows.
#pragma once

#include "engine/card_game.h"

namespace baize::games {

class FrogGame : public CardGame {
 protected:
  static constexpr PileGroup FOUNDATIONS{0, 7};
  static constexpr int RESERVE = 8;
  static constexpr int WASTE = 9;
  static constexpr int STOCK = 10;
  static constexpr int RESERVE_SIZE = 13;

  struct Side {
    int reserveY;
    Spread reserveSpread;
    int stockY;
  };

  void AddFrogBoard(const Side& side);
};

}  // namespace baize::games
