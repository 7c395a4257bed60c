/*
 * Picks the button whose centre is the shortest straight line away from the press.
 */
#include "core/toolbar_controller.h"

#include <algorithm>
#include <cmath>

#include "core/storage.h"

namespace baize {

void ToolbarController::OnPointerDown(Point press, std::span<const Point> buttonCentres) {
  const auto distance = [press](Point centre) { return std::hypot(centre.x - press.x, centre.y - press.y); };
  const auto nearest = std::ranges::min_element(buttonCentres, {}, distance);
  // Named so that it lives until ButtonClicked returns; a temporary would end before the click is
  // handled.
  const Storage::Transaction transaction;
  ButtonClicked(buttonCentres.empty() ? -1 : static_cast<int>(nearest - buttonCentres.begin()));
}

}  // namespace baize
