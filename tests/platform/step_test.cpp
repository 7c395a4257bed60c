/*
 * Runs coroutine steps on simulated time: a test assigns a coroutine to the shared step, moves the
 * clock with headless.Advance, then inspects count, the step and the loop.
 */
#include "platform/step.h"

#include <gtest/gtest.h>

#include "platform/headless.h"

namespace baize {
namespace {

class StepTest : public testing::Test {
 protected:
  Step Count(int stopAt) {
    for (;;) {
      co_await Seconds(0.2);
      if (++count == stopAt) step.Stop();
    }
  }

  Step SaveTwiceWhenOpen() {
    co_await Until([this] { return open; });
    for (const char* key : {"first", "second"}) {
      preferences.Set(key, int64_t{1});
      preferences.Save();
    }
    // Counts commits while the step is still running. The test starts count at -1, so a final 0
    // shows that this line was reached before either Save was committed.
    count = static_cast<int>(preferences.committed.size());
  }

  MemoryPreferences preferences;
  Headless headless{preferences};
  Step step;
  int count = 0;
  bool open = false;
};

TEST_F(StepTest, RunsOnTimeAndLeavesNothingDueOnceCancelled) {
  step = Count(0);
  // Ticks fall at 200, 400 and 600 ms, so 599 allows two. The limit of 0 is not met, as count is
  // already 1 at the first comparison.
  headless.Advance(Millis(599));
  EXPECT_EQ(count, 2);
  headless.Advance(Millis(1));
  EXPECT_EQ(count, 3);
  step = {};
  EXPECT_FALSE(headless.platform.loop.NextDue());
}

TEST_F(StepTest, MayStopItself) {
  step = Count(2);
  headless.Advance(Millis(5000));
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(step.IsRunning());
  EXPECT_FALSE(headless.platform.loop.NextDue());
}

TEST_F(StepTest, WaitsForItsConditionAndCommitsItsSavesTogether) {
  count = -1;
  step = SaveTwiceWhenOpen();
  headless.Advance(Millis(1000));
  EXPECT_TRUE(step.IsRunning());
  open = true;
  headless.Advance(FrameLoop::FRAME_TIME);
  EXPECT_FALSE(step.IsRunning());
  EXPECT_EQ(count, 0) << "committed in the middle of the step";
  EXPECT_EQ(preferences.committed.size(), 2U);
}

}  // namespace
}  // namespace baize
