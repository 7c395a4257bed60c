// Two packs on eight piles below eight foundations, with a stock at the side that deals a card onto each pile.
#pragma once

#include "engine/card_game.h"
#include "games/common/dealing.h"

namespace baize::games {

class MilliganGame : public CardGame {
 protected:
  struct Measures {
    int uprightSpread;  // of the piles, which sets the height of the upright board
    int foundationsLeftX = 50;
  };

  void AddMilliganBoard(const Measures& measures, const RuleSettings& working);
  // The first pile gets `first`, and each next one `step` more.
  void DealMilligan(Pile deck, Portion first, Portion step = {});
};

}  // namespace baize::games
