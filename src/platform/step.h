// A resumable step: a coroutine that starts at once, waits on the frame loop, and is cancelled with its owner.
//
//   Step Blink() {
//     for (;;) { co_await Seconds(0.5); Toggle(); }
//   }
//   blinking = Blink();
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "platform/frame_loop.h"

namespace baize {

class [[nodiscard]] Step {
 public:
  class promise_type;  // NOLINT(readability-identifier-naming): the language fixes these names
  using Handle = std::coroutine_handle<promise_type>;

  Step() = default;
  Step(Step&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Step& operator=(Step&& other) noexcept;
  ~Step() { Stop(); }

  bool IsRunning() const { return handle && !handle.done(); }
  // A step may stop itself: it then runs on to its next wait and ends there.
  void Stop();

 private:
  explicit Step(Handle handle) : handle(handle) {}

  Handle handle;
};

class Step::promise_type {  // NOLINT(readability-identifier-naming)
 public:
  struct Ending {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle step) const noexcept { Suspend(step); }
    void await_resume() const noexcept {}
  };

  Step get_return_object() { return Step(Handle::from_promise(*this)); }
  std::suspend_never initial_suspend() const noexcept { return {}; }
  Ending final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() const;

  // False when the step was stopped while it ran, and is now gone.
  static bool Suspend(Handle step) noexcept;

  bool executing = true;
  bool stopped = false;
};

// What a step awaits: a delay, which is waited again and again until the condition, if there is one, holds.
class Wait {
 public:
  explicit Wait(Millis delay, std::function<bool()> condition = {}) : delay(delay), condition(std::move(condition)) {}
  Wait(const Wait&) = delete;
  Wait& operator=(const Wait&) = delete;
  ~Wait();

  bool await_ready() const { return condition && condition(); }
  void await_suspend(Step::Handle step);
  void await_resume() const {}

 private:
  void Schedule(Step::Handle step);

  Millis delay;
  std::function<bool()> condition;
  FrameLoop::Ticket ticket = 0;
};

Wait Seconds(double seconds);
Wait NextFrame();
// Looks once a frame, so it suits short waits only.
Wait Until(std::function<bool()> condition);

}  // namespace baize
