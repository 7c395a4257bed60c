// Easthaven: Klondike's seven piles without a waste, for the stock deals a card onto each of them.
#pragma once

#include "engine/card_game.h"

namespace baize::games {

class EasthavenGame : public CardGame {
 protected:
  static constexpr PileGroup WORKING{4, 10};
  static constexpr int STOCK = 11;

  void AddEasthavenBoard(Spray spray, const RuleSettings& working);
};

}  // namespace baize::games
