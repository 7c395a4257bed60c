// Eight foundations from a dealt rank, fed by a hanging column of cards of which only the lowest is free, and by the
// piles that frame it.
#pragma once

#include "games/common/bases/building_game.h"

namespace baize::games {

class HangingColumnGame : public BuildingGame {
 protected:
  static constexpr int FIRST_HANGING = 22;

  struct Frame {
    int y;
    Spread spread;
    Drop builds;
    HelpKey label;
  };

  // The column's x is counted from the left edge of the frame's part of the board.
  void AddHangingBoard(const Frame& frame, const Places& column);
  void AddItemContents() override;
};

}  // namespace baize::games
