// The base of the toolbars: a press anywhere on a toolbar goes to the nearest of its buttons.
#pragma once

#include <span>

#include "core/geometry.h"

namespace baize {

class ToolbarController {
 public:
  virtual ~ToolbarController() = default;

  // The first of equally near buttons wins; a toolbar without buttons gets -1.
  void OnPointerDown(Point press, std::span<const Point> buttonCentres);

  virtual void UpdateButtons() = 0;
  // A disabled button only looks so: it still arrives here.
  virtual void ButtonClicked(int buttonNum) = 0;
};

}  // namespace baize
