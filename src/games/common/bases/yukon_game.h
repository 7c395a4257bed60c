// Yukon: the whole pack lies on seven piles, and any face-up card moves with all that lies on it.
#pragma once

#include "engine/card_game.h"

namespace baize::games {

class YukonGame : public CardGame {
 protected:
  void AddYukonBoard(Drop building);
  void AddItemContents() override;
};

}  // namespace baize::games
