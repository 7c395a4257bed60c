// The board of Pyramid and its nearest kin: seven overlapping rows, of which only uncovered cards can be paired, above
// a waste and a stock that redeals.
#pragma once

#include "engine/card_game.h"

namespace baize::games {

class PyramidGame : public CardGame {
 protected:
  static constexpr PileGroup PYRAMID{0, 27};
  static constexpr int WASTE = 28;
  static constexpr int STOCK = 29;

  enum class ToClear { PYRAMID_ONLY, EVERY_PILE };

  void AddPyramidBoard(CardMatcher& matcher, Click turn, ToClear toClear);
  void AddItemContents() override;
};

}  // namespace baize::games
