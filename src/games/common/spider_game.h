// Spider: on ten piles fed by a stock, join runs of one suit from King to Ace, each of which then leaves the table.
// Its forms differ in the 104 cards that they are played with.
#pragma once

#include "engine/card_game.h"

namespace baize::games {

class SpiderGame : public CardGame {
 protected:
  static constexpr PileGroup WORKING{0, 9};
  static constexpr int STOCK = 10;

  void AddSpiderBoard();
  void DealSpider(Pile deck);
  void PostAction(GameAction action) override;
};

}  // namespace baize::games
