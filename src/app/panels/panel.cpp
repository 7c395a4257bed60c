/*
 * Moves a panel between open, sliding out and hidden. Close clears open at once but leaves shown
 * set until the slide has ended, while Hide skips the slide.
 */
#include "app/panels/panel.h"

#include <utility>

namespace baize {

void Panel::Open(double seconds) {
  // Otherwise the pending Hide would remove the reopened panel.
  slideOut.Stop();
  shown = open = true;
  timeToMove = seconds;
  OnOpened();
  emit slideChanged();
}

void Panel::Close() {
  // A second Close does not start the slide's wait again.
  if (!open) return;
  open = false;
  timeToMove = SLIDE_TIME;
  slideOut = HideAfterSlide();
  emit slideChanged();
}

void Panel::Hide() {
  shown = open = false;
  emit slideChanged();
  OnHidden();
}

void Panel::SetCovered(bool isCovered) {
  if (std::exchange(covered, isCovered) != isCovered) emit coveredChanged();
}

Step Panel::HideAfterSlide() {
  co_await Seconds(SLIDE_TIME);
  Hide();
}

}  // namespace baize
