// Two packs on ten piles, below eight foundations and a stock that is turned onto a waste once.
#pragma once

#include "engine/card_game.h"
#include "games/common/dealing.h"
#include "games/common/layout.h"

namespace baize::games {

class TenPileGame : public CardGame {
 protected:
  struct Measures {
    int width;
    Sides<int> foundationsX;
    int pilesX;
    int pitch;
  };

  void AddTenPileBoard(const Measures& measures, const RuleSettings& working);
  void DealTenPiles(Portion portion);
};

}  // namespace baize::games
