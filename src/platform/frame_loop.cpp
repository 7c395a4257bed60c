#include "platform/frame_loop.h"

#include <utility>

namespace baize {

FrameLoop::Ticket FrameLoop::Schedule(Millis delay, std::function<void()> task) {
  const Ticket ticket = nextTicket++;
  tasks.emplace(ticket, Task{clock.EngineTime() + delay, std::move(task)});
  if (onScheduled) onScheduled();
  return ticket;
}

std::optional<Millis> FrameLoop::NextDue() const {
  std::optional<Millis> next;
  for (const auto& [ticket, task] : tasks) {
    if (!next || task.due < *next) next = task.due;
  }
  return next;
}

void FrameLoop::RunFrame() {
  const Millis now = clock.EngineTime();
  const Ticket firstOfNextFrame = nextTicket;
  // A task may schedule and cancel others, so the place in the map is looked up afresh each time.
  Ticket ticket = 0;
  for (auto entry = tasks.begin(); entry != tasks.end() && entry->first < firstOfNextFrame;
       entry = tasks.upper_bound(ticket)) {
    ticket = entry->first;
    if (entry->second.due > now) continue;
    const std::function<void()> run = std::move(entry->second.run);
    tasks.erase(entry);
    const Preferences::Transaction transaction(preferences);
    run();
  }
}

}  // namespace baize
