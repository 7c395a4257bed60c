// Klondike with several packs: four foundations and four more piles for each, and a fanned waste.
#pragma once

#include "engine/card_game.h"

namespace baize::games {

class BigKlondikeGame : public CardGame {
 protected:
  void AddBigKlondikeBoard(int packs, Click turn);
  void DealBigKlondike(Pile deck);
  Pile& StockPile() const { return Stack(working.first - 1); }

 private:
  PileGroup working{0};
};

}  // namespace baize::games
