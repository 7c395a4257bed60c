// The fan games: the cards lie open in rows of small fans, which some games may gather, shuffle and deal again.
#pragma once

#include "games/common/bases/building_game.h"

namespace baize::games {

class FanGame : public BuildingGame {
 protected:
  static constexpr int FAN_SIZE = 3;

  void AddFans(int count, int columns, Slot slot, const RuleSettings& rules);
  // At the end of the foundations' row; `rightX` is its place when the stock is on the right.
  void AddShuffleButton(int rightX, Spread spread, HelpKey label, int redeals);

 private:
  void Reshuffle();
};

}  // namespace baize::games
