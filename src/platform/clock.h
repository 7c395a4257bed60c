// The two times that the program reads: the calendar's, and the engine's own, which never jumps.
#pragma once

#include <chrono>
#include <cstdint>

namespace baize {

using Millis = std::chrono::milliseconds;

class Clock {
 public:
  virtual ~Clock() = default;

  virtual int64_t UnixMillis() const = 0;
  // The time since the program started.
  virtual Millis EngineTime() const = 0;
};

class SystemClock final : public Clock {
 public:
  int64_t UnixMillis() const override {
    return std::chrono::duration_cast<Millis>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
  Millis EngineTime() const override {
    return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - start);
  }

 private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// Stands still until it is moved by hand.
class ManualClock final : public Clock {
 public:
  int64_t UnixMillis() const override { return unixStart + now.count(); }
  Millis EngineTime() const override { return now; }

  int64_t unixStart = 1'700'000'000'000;
  Millis now{0};
};

}  // namespace baize
