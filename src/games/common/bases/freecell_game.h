// FreeCell: every card lies open on eight piles, and four cells give the room to sort them.
#pragma once

#include "engine/card_game.h"

namespace baize::games {

class FreecellGame : public CardGame {
 protected:
  // Adds the move limit to the rules of the working piles.
  void AddFreecellBoard(RuleSettings working);
  void AddItemContents() override;
};

}  // namespace baize::games
