// A text that a game places on its board: the points of a row, the lives left, a word to tap.
#pragma once

#include <string>

#include "core/geometry.h"

namespace baize {

struct ScoreItem {
  // The part of the board in which it takes a touch.
  static constexpr Size SIZE{120, 56};

  Rect Bounds() const { return {centre - Point{SIZE.width / 2, SIZE.height / 2}, SIZE}; }

  Point centre;
  bool visible = true;
  std::string score;
  bool highlight = false;  // red in place of black
  bool isButton = false;   // drawn as something to tap
};

}  // namespace baize
