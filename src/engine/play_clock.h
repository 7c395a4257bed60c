// How long the game in play has been played, in milliseconds. It runs only while the game is on screen, and is stored
// whenever it stops.
#pragma once

#include <cstdint>
#include <optional>

namespace baize {

class PlayClock {
 public:
  static constexpr int64_t NO_CLOCK = -1;

  int64_t GetGameTime() const;

  // From nothing, for a new deal.
  void StartTimers();
  // Reads the stored time and leaves the clock stopped.
  void LoadTimers();
  // Runs on from the time loaded or paused at.
  void ResumeTimers();
  void PauseTimers();
  bool IsRunning() const { return sessionStarted.has_value(); }

 private:
  void SaveSessTime() const;

  int64_t prevSessTime = NO_CLOCK;        // played before the present run
  std::optional<int64_t> sessionStarted;  // Unix time; none while stopped
};

}  // namespace baize
