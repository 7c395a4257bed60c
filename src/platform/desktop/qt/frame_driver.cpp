/*
 * Keeps a single-shot timer set to the loop's next due time, renewed after a frame has run and
 * whenever the loop reports something newly scheduled.
 */
#include "platform/desktop/qt/frame_driver.h"

#include <algorithm>

namespace baize {

FrameDriver::FrameDriver(Platform& platform) : platform(platform) {
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  timer.callOnTimeout([this] {
    this->platform.loop.RunFrame();
    SetTimer();
  });
  platform.loop.onScheduled = [this] { SetTimer(); };
}

FrameDriver::~FrameDriver() { platform.loop.onScheduled = nullptr; }

void FrameDriver::SetTimer() {
  if (const auto due = platform.loop.NextDue()) {
    // A due time already past would give a negative wait, so it becomes 0.
    timer.start(std::max(*due - platform.clock.EngineTime(), Millis{0}));
  } else {
    timer.stop();
  }
}

}  // namespace baize
