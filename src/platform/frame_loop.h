// The scheduler of everything that waits. It has no thread and no timer of its own: whoever drives it asks NextDue and
// calls RunFrame at that time, so a still screen costs nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/clock.h"
#include "platform/preferences.h"

namespace baize {

class FrameLoop {
 public:
  using Ticket = uint64_t;

  static constexpr Millis FRAME_TIME{16};

  FrameLoop(const Clock& clock, Preferences& preferences) : clock(clock), preferences(preferences) {}

  // Runs the task in the first frame that is at least `delay` away. A task never runs in the frame that scheduled it.
  Ticket Schedule(Millis delay, std::function<void()> task);
  void Cancel(Ticket ticket) { tasks.erase(ticket); }

  // The engine time of the next frame that has work; none while nothing waits.
  std::optional<Millis> NextDue() const;
  // Runs what is due in the order in which it was scheduled, each task as one preferences transaction.
  void RunFrame();

  // Tells the driver that NextDue may have come closer.
  std::function<void()> onScheduled;

 private:
  struct Task {
    Millis due;
    std::function<void()> run;
  };

  const Clock& clock;
  Preferences& preferences;
  std::map<Ticket, Task> tasks;
  Ticket nextTicket = 1;
};

}  // namespace baize
