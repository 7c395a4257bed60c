// Klondike: build seven piles down in alternating colours to uncover their cards, with a stock that redeals for ever.
// Its two forms differ in how many cards a touch on the stock turns.
#pragma once

#include "engine/card_game.h"

namespace baize::games {

class KlondikeGame : public CardGame {
 protected:
  // DEAL1 or DEAL3.
  void AddKlondikeBoard(Click turn);
  void AddItemContents() override;
};

}  // namespace baize::games
