// Scorpion: any face-up card moves with all that lies on it, until each suit lies alone on a pile from King to Ace.
#pragma once

#include "engine/card_game.h"

namespace baize::games {

class ScorpionGame : public CardGame {
 protected:
  // The working piles, which come first on the board, and their completer.
  void AddScorpionPiles(int count, int widePitch, DropEmpty onEmpty);
  // Seven such piles and a stock.
  void AddScorpionBoard(DropEmpty onEmpty);
  void AddItemContents() override;
};

}  // namespace baize::games
