/*
 * Builds scores from a win rate and stored counters, then compares the points they give with fixed
 * numbers.
 */
#include "engine/game_score.h"

#include "support/headless_test.h"

namespace baize {
namespace {

using GameScoreTest = HeadlessTest;
using WR = GameFactory::WR;

GameScore Stored(WR winRate) {
  GameScore score;
  score.Init(winRate);
  return score;
}

// Time 0 earns the full 1000 and a negative time earns nothing, while INT64_MAX still earns 1, so
// the calculation must hold over the whole range.
TEST_F(GameScoreTest, TheTimeBonusFallsWithTheTimeAndRoundsHalvesToEven) {
  const struct {
    WR winRate;
    int64_t time;
    int bonus;
  } cases[] = {{WR::Hgh, 10'000, 562}, {WR::Avg, 9'999, 682}, {WR::Avg, 185'000, 522}, {WR::VH, 3'600'000, 50},
               {WR::VH, INT64_MAX, 1}, {WR::VL, 0, 1000},     {WR::VL, -1, 0}};
  for (const auto& test : cases) EXPECT_EQ(Stored(test.winRate).GetTimeBonus(test.time), test.bonus) << test.time;
}

TEST_F(GameScoreTest, PenaltiesAreCappedAndBonusesWaitForTheEnd) {
  preferences.committed = {
      {"StartCards", 104}, {"StartPlaced", 8}, {"PlacedCards", 18}, {"DealCount", 6}, {"UndoCount", 40}};
  // The 6 deals and 40 undos cost 350 together. A win adds 1100 and the time bonus, which is 1000
  // at time 0.
  EXPECT_EQ(Stored(WR::VL).GetTotalScore(false, 0), 50 - 250 - 100);
  EXPECT_EQ(Stored(WR::VL).GetTotalScore(true, 0), 50 - 250 - 100 + 1100 + 1000);
}

}  // namespace
}  // namespace baize
