// Spider without a stock: every card is dealt face up, and each run of one suit from King to Ace leaves the table.
#pragma once

#include "engine/card_game.h"

namespace baize::games {

class OpenSpiderGame : public CardGame {
 protected:
  struct Measures {
    int piles;
    int uprightSpread = 15;  // of the piles, which sets the height of the upright board
  };

  void AddOpenSpiderBoard(const Measures& measures, const RuleSettings& working);
  // The board of Curds and Whey, whose piles are built down in suit or with cards of one rank.
  void AddCurdsBoard(const Measures& measures);
  void PostAction(GameAction action) override;
};

}  // namespace baize::games
