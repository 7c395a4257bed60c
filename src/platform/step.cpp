/*
 * Runs coroutines on the frame loop: a wait schedules a callback that resumes its step. A
 * suspended step is destroyed at once by Stop; one that is executing is only marked, and its next
 * suspension destroys it.
 */
#include "platform/step.h"

#include <cmath>
#include <exception>
#include <string>

#include "platform/log.h"
#include "platform/platform.h"

namespace baize {

Step& Step::operator=(Step&& other) noexcept {
  if (this != &other) {
    Stop();
    handle = std::exchange(other.handle, {});
  }
  return *this;
}

void Step::Stop() {
  const Handle step = std::exchange(handle, {});
  if (!step) return;
  if (step.promise().executing) {
    step.promise().stopped = true;
  } else {
    step.destroy();
  }
}

void Step::promise_type::unhandled_exception() const {
  try {
    throw;
  } catch (const std::exception& error) {
    Log(std::string("A step failed: ") + error.what());
  }
}

bool Step::promise_type::Suspend(Handle step) noexcept {
  step.promise().executing = false;
  if (!step.promise().stopped) return true;
  step.destroy();
  return false;
}

Wait::~Wait() {
  if (ticket != 0) Platform::Current().loop.Cancel(ticket);
}

void Wait::await_suspend(Step::Handle step) {
  if (Step::promise_type::Suspend(step)) Schedule(step);
}

void Wait::Schedule(Step::Handle step) {
  // Each round stores its new ticket, so destroying the frame, and this wait with it, cancels the
  // callback that is pending now.
  ticket = Platform::Current().loop.Schedule(delay, [this, step] {
    if (condition && !condition()) {
      Schedule(step);
      return;
    }
    // The ticket is spent and must not be cancelled. Resuming may destroy this wait, so nothing
    // may touch its members afterwards.
    ticket = 0;
    step.promise().executing = true;
    step.resume();
  });
}

Wait Seconds(double seconds) { return Wait(Millis(std::llround(seconds * 1000))); }

Wait NextFrame() { return Wait(FrameLoop::FRAME_TIME); }

Wait Until(std::function<bool()> condition) { return Wait(FrameLoop::FRAME_TIME, std::move(condition)); }

}  // namespace baize
