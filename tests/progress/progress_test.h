// A test that starts without any progress and counts how often the progress is flushed.
#pragma once

#include "app/progress/game_statistics.h"
#include "support/headless_test.h"

namespace baize {

inline void PrintTo(const Stats& stats, std::ostream* out) {
  *out << "wins " << stats.wins << ", time " << stats.time << ", starts " << stats.starts << ", began " << stats.began
       << ", finishes " << stats.finishes << ", fastest " << stats.fastest << ", best score " << stats.bestscore;
}

class ProgressTest : public HeadlessTest {
 protected:
  ProgressTest() {
    GameStatistics::Sync();
    GameStatistics::onChanged = [this] { ++flushes; };
  }
  ~ProgressTest() override {
    GameStatistics::onChanged = nullptr;
    GameStatistics::onFlushed = nullptr;
  }

  int flushes = 0;
};

}  // namespace baize
