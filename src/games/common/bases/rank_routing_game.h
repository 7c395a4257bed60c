// Games whose stock sends each card to a place that its rank decides: some ranks start a foundation or a working pile,
// and every other card falls on the newest working pile.
#pragma once

#include <map>

#include "engine/card_game.h"

namespace baize::games {

class RankRoutingGame : public CardGame {
 protected:
  // By rank, the piles that its cards start, one after another.
  using Routes = std::map<int, PileGroup>;

  // Adds the working piles, each of which is started by a card of `pileRank`, and then the stock.
  void AddRoutedPiles(const Places& working, int pileRank, Place stock, Routes foundations);
};

// Kings start the working piles, and Aces the foundations, which build up in any suit.
class KingRoutingGame : public RankRoutingGame {
 protected:
  // The ranks between `topRank` and the King are left out of the packs.
  void AddKingRoutingBoard(int topRank);
  void AddItemContents() override;

 private:
  int highest = QUEEN;
};

}  // namespace baize::games
