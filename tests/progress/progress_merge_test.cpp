/*
 * Checks how a cloud text is merged into the local GameStatistics state, using tables of cases. A
 * row first loads its expected text to obtain the packed form, then loads its local text, merges,
 * and compares both the result and whether a flush took place.
 */
#include "app/progress/progress_merge.h"

#include "progress/progress_test.h"

namespace baize {
namespace {

using ProgressMergeTest = ProgressTest;

struct MergeCase {
  const char* what;
  const char* local;
  const char* cloud;
  const char* merged;
  bool flushes;
};

constexpr bool SAVED = true;
constexpr bool NOT_SAVED = false;

TEST_F(ProgressMergeTest, Statistics) {
  // The side with the later began supplies starts, finishes and fastest; wins, time and bestscore
  // take the higher value of both sides. Within one period, finishes follow the larger starts, so
  // 12 and 5 replace 10 and 6, while the smaller nonzero fastest wins. One unreadable value drops
  // the whole cloud text, B:wins=7 included. In the last row the cloud wins add up to 9 more than
  // INT_MAX.
  const MergeCase cases[] = {
      {"the same on both sides", "A:wins=2;began=5;starts=3", "A:wins=2;began=5;starts=3", "A:wins=2;began=5;starts=3",
       NOT_SAVED},
      {"new games come in the catalogue's order", "", "B:wins=1;fastest=9\nA:starts=2",
       "A:starts=2\nB:wins=1;fastest=9", SAVED},
      {"a game outside the catalogue", "A:wins=1", "Retired:wins=5", "A:wins=1", NOT_SAVED},
      {"more starts bring their finishes", "A:starts=10;finishes=6", "A:starts=12;finishes=5", "A:starts=12;finishes=5",
       SAVED},
      {"no more starts", "A:starts=12;finishes=5", "A:starts=12;finishes=6", "A:starts=12;finishes=5", NOT_SAVED},
      {"no time never beats a time", "A:fastest=95", "A:fastest=0", "A:fastest=95", NOT_SAVED},
      {"a time beats no time", "A:fastest=0", "A:fastest=80", "A:fastest=80", SAVED},
      {"a faster time", "A:starts=2;fastest=95", "A:starts=1;fastest=80", "A:starts=2;fastest=80", SAVED},
      {"a slower time", "A:starts=1;fastest=80", "A:starts=2;fastest=95", "A:starts=2;fastest=80", SAVED},
      {"a reset here holds", "A:began=9;starts=1", "A:began=5;starts=7;finishes=3;fastest=8", "A:began=9;starts=1",
       NOT_SAVED},
      {"an older period still brings its bests", "A:began=9;wins=1;time=4",
       "A:began=5;starts=7;wins=3;time=6;bestscore=8", "A:began=9;wins=3;time=6;bestscore=8", SAVED},
      {"a reset elsewhere holds", "A:began=5;starts=7;finishes=3;fastest=8;wins=3;time=6;bestscore=2",
       "A:began=9;starts=1", "A:began=9;starts=1;wins=3;time=6;bestscore=2", SAVED},
      {"a cloud that is behind is brought up to date", "A:wins=1\nB:wins=1", "A:wins=1", "A:wins=1\nB:wins=1", SAVED},
      {"an unreadable text", "A:wins=1", "B:wins=7\nA:wins=many", "A:wins=1", NOT_SAVED},
      {"huge counts do not wrap", "A:wins=1", "X:wins=2147483647\nY:wins=9", "A:wins=1", NOT_SAVED},
  };
  const std::vector<std::string> catalogue{"A", "B"};
  for (const MergeCase& test : cases) {
    SCOPED_TRACE(test.what);
    // Unpacking and packing again fills in the fields a row leaves out, so the texts can be
    // compared exactly.
    GameStatistics::allStats = *GameStatistics::UnpackStats(test.merged);
    const std::string expected = GameStatistics::PackStats();
    GameStatistics::allStats = *GameStatistics::UnpackStats(test.local);

    MergeCloudStats(test.cloud, catalogue);
    EXPECT_EQ(GameStatistics::PackStats(), expected);
    // Setting flushes back to 0 keeps one row's flush out of the next.
    EXPECT_EQ(std::exchange(flushes, 0) == 1, test.flushes);
  }
}

TEST_F(ProgressMergeTest, Rewards) {
  // Counts take the larger side and purchases are joined: 7 stays first, 3 is added, x is skipped
  // and the second 7 is not repeated. A lower cloud count also causes a flush, though nothing
  // changes locally. Unlike in statistics, an unreadable entry is skipped by itself.
  const MergeCase cases[] = {
      {"the same on both sides", "gems:4\nunlockedTables:7", "gems:4\nunlockedTables:7", "gems:4\nunlockedTables:7",
       NOT_SAVED},
      {"larger counts", "trophies:1", "trophies:2\ngems:3\ngemsSpent:1", "trophies:2\ngems:3\ngemsSpent:1", SAVED},
      {"a smaller count is brought up to date", "gems:4", "gems:2", "gems:4", SAVED},
      {"new purchases", "unlockedTables:7", "unlockedTables:3;x;7\nunlockedCardBacks:8",
       "unlockedTables:7;3\nunlockedCardBacks:8", SAVED},
      {"what cannot be read", "gems:4", "gems:lots\ncoins:9\nnoise\nunlockedTables:", "gems:4", NOT_SAVED},
  };
  const auto startWith = [this](const char* rewards) {
    // Syncing with an emptied store clears what the previous row left before the new text is
    // applied.
    preferences.committed.clear();
    GameStatistics::Sync();
    GameStatistics::UnpackRewards(rewards);
  };
  for (const MergeCase& test : cases) {
    SCOPED_TRACE(test.what);
    startWith(test.merged);
    const std::string expected = GameStatistics::PackRewards();
    startWith(test.local);

    MergeCloudRewards(test.cloud);
    EXPECT_EQ(GameStatistics::PackRewards(), expected);
    EXPECT_EQ(std::exchange(flushes, 0) == 1, test.flushes);
  }
}

}  // namespace
}  // namespace baize
