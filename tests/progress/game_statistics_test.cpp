/*
 * Drives the static GameStatistics state: starts and wins are recorded, Flush stores packed texts
 * and hands the plain ones to onFlushed, and Sync reads them back. Comparisons use exact texts, so
 * the order of fields and records matters. The last test passes such records to Achievement, which
 * turns wins into leaderboard figures.
 */
#include <climits>

#include "app/progress/achievement.h"
#include "core/packer.h"
#include "core/storage.h"
#include "core/unix_time.h"
#include "progress/progress_test.h"

namespace baize {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using GameStatisticsTest = ProgressTest;

// Last argument of RecordStart and RecordWin: an uncounted win still raises wins, trophies and
// best score, but not finishes or fastest.
constexpr bool COUNTED = true;
constexpr bool UNCOUNTED = false;

TEST_F(GameStatisticsTest, StoresAndUploadsTheExactTextsAndFindsThemAgain) {
  const std::string stats =
      "Tri Peaks:wins=1;time=1700000000002;starts=3;began=4;finishes=5;fastest=6;bestscore=-7\n"
      "Acme:wins=0;time=0;starts=0;began=0;finishes=0;fastest=0;bestscore=0";
  const std::string rewards = "trophies:9\ngems:3000\ngemsSpent:2000\nunlockedTables:7;5\nunlockedCardBacks:";
  GameStatistics::SetWins("Tri Peaks", {1, 1700000000002, 3, 4, 5, 6, -7});
  // Asking for an unknown name creates its all-zero record, which is why Acme appears in the text.
  GameStatistics::GetStats("Acme");
  GameStatistics::userTrophies = 9;
  GameStatistics::userGems = 3000;
  GameStatistics::userGemsSpent = 2000;
  GameStatistics::unlockedTables = {7, 5};
  std::vector<std::string> uploaded;
  GameStatistics::onFlushed = [&](const auto& first, const auto& second) { uploaded = {first, second}; };

  GameStatistics::Flush();
  EXPECT_THAT(uploaded, ElementsAre(stats, rewards));
  EXPECT_EQ(std::get<std::string>(preferences.committed.at("GameStats")), Packer::Pack(stats));
  EXPECT_EQ(std::get<std::string>(preferences.committed.at("UserRewards")), Packer::Pack(rewards));

  GameStatistics::Sync();
  EXPECT_EQ(GameStatistics::PackStats(), stats);
  EXPECT_EQ(GameStatistics::PackRewards(), rewards);
  EXPECT_EQ(GameStatistics::GemsAvailable(), 1000);
  EXPECT_TRUE(GameStatistics::anyGameWon);
}

TEST_F(GameStatisticsTest, ADamagedRecordCostsOnlyItself) {
  // One unreadable value, a repeated name or a number one past INT_MAX discards the whole
  // statistics text, including a readable A:wins=1, while the rewards still load.
  for (const std::string& stored : {std::string("not a packed record"), Packer::Pack("A:wins=1\nB:wins=x"),
                                    Packer::Pack("A:wins=1\nA:wins=2"), Packer::Pack("A:wins=2147483648")}) {
    Storage::SetString("GameStats", stored);
    Storage::SetString("UserRewards", Packer::Pack("gems:4"));
    GameStatistics::Sync();
    EXPECT_EQ(GameStatistics::PackStats(), "");
    EXPECT_FALSE(GameStatistics::anyGameWon);
    EXPECT_EQ(GameStatistics::userGems, 4);
  }
}

TEST_F(GameStatisticsTest, SkipsWhatItDoesNotKnowInAStatisticsText) {
  // Unknown keys are skipped whatever their value, and so are known keys without one. Keys are
  // case-sensitive, so Wins=7 counts for nothing; B: still yields a default record.
  const auto records = GameStatistics::UnpackStats("noise\nA:Wins=7;luck=high;starts;finishes=2\nB:");
  ASSERT_TRUE(records);
  EXPECT_THAT(std::vector(records->begin(), records->end()),
              ElementsAre(testing::Pair("A", Stats{.finishes = 2}), testing::Pair("B", Stats{})));
}

TEST_F(GameStatisticsTest, CountsStartsWinsAndRewards) {
  const int64_t began = UnixTime::CurrentTimeMillis();
  GameStatistics::RecordStart("Acme", COUNTED);
  headless.Advance(Millis(500));
  GameStatistics::RecordStart("Acme", COUNTED);
  GameStatistics::RecordStart("Acme", COUNTED);
  GameStatistics::RecordStart("Acme", UNCOUNTED);
  GameStatistics::RecordWin("Acme", 9000, 50, COUNTED);
  GameStatistics::RecordWin("Acme", 0, 40, COUNTED);
  GameStatistics::RecordWin("Acme", 9001, 0, COUNTED);
  EXPECT_EQ(GameStatistics::RecordWin("Acme", 1000, 60, UNCOUNTED), 4);

  GameStatistics::Sync();
  Stats& stats = GameStatistics::GetStats("Acme");
  // The first start sets began and later ones leave it. A finish time of 0 counts as no time, so
  // 9000 stays fastest; the uncounted 1000 is ignored, though its score of 60 becomes the best.
  EXPECT_EQ(stats, (Stats{4, began + 500, 3, began, 3, 9000, 60}));
  EXPECT_EQ(GameStatistics::userTrophies, 4);
  EXPECT_EQ(GameStatistics::userGems, 8);

  stats.ResetStats();
  GameStatistics::RecordWin("Acme", 20000, 0, COUNTED);
  // The reset keeps wins and best score but opens a new period: 20000 is now fastest, and starts
  // is 1 although no RecordStart came in between.
  EXPECT_EQ(stats, (Stats{5, began + 500, 1, began + 500, 1, 20000, 60}));
}

TEST_F(GameStatisticsTest, StarsComeAtTheSquareNumbers) {
  std::vector<int> winsWithAStar;
  for (int game = 0; game < 40; ++game) {
    const int wins = GameStatistics::RecordWin("Acme", 1, 0, COUNTED);
    if (!std::exchange(GameStatistics::gamesJustWon, {}).empty()) winsWithAStar.push_back(wins);
    EXPECT_EQ(GameStatistics::GetTotalStars(), std::ssize(winsWithAStar));
  }
  // The loop also passes 36 wins, which bring no star: they end at five.
  EXPECT_THAT(winsWithAStar, ElementsAre(1, 4, 9, 16, 25));
  EXPECT_EQ(GameStatistics::GetStars(-3), 0);
}

TEST_F(GameStatisticsTest, CountersStopAtTheirLimit) {
  const Stats full{.wins = INT_MAX, .starts = INT_MAX, .finishes = INT_MAX};
  GameStatistics::SetWins("A", full);
  GameStatistics::SetWins("B", full);
  // Available gems are earned minus spent, so a negative spent amount pushes the difference past
  // INT_MAX and the result is clamped.
  GameStatistics::UnpackRewards("trophies:2147483647\ngems:2147483646\ngemsSpent:-2147483648");

  GameStatistics::RecordStart("A", COUNTED);
  GameStatistics::RecordWin("A", 1, 0, COUNTED);
  const Stats& stats = GameStatistics::GetStats("A");
  EXPECT_THAT((std::array{stats.wins, stats.starts, stats.finishes, GameStatistics::GetTotalWins(),
                          GameStatistics::userTrophies, GameStatistics::GemsAvailable()}),
              testing::Each(INT_MAX));
}

TEST_F(GameStatisticsTest, FormatsTimes) {
  // Milliseconds are cut, not rounded, and hours show only from 3600000 up.
  const std::pair<int64_t, std::string_view> cases[] = {
      {-1, "- : - -"}, {0, "0:00"}, {59999, "0:59"}, {3599999, "59:59"}, {3600000, "1:00:00"}, {36061000, "10:01:01"}};
  for (const auto& [time, text] : cases) EXPECT_EQ(GameStatistics::FormatTime(time, /*allowZero=*/true), text);
  EXPECT_EQ(GameStatistics::FormatTime(0, /*allowZero=*/false), "- : - -");
}

TEST_F(GameStatisticsTest, ReportsTheLeaderboardFiguresOfTheCatalogueGames) {
  GameStatistics::allStats = *GameStatistics::UnpackStats("A:wins=1\nB:wins=4\nC:wins=30\nRetired:wins=30");
  GameStatistics::userTrophies = 65;
  const std::vector<std::string> catalogue{"A", "B", "C", "D"};
  std::vector<std::string_view> ids;
  std::vector<int64_t> figures;
  Achievement::reportScore = [&](std::string_view id, int64_t figure) {
    ids.push_back(id);
    figures.push_back(figure);
  };

  Achievement::UpdateAll(/*updateCloud=*/false, catalogue);
  EXPECT_THAT(figures, IsEmpty());
  Achievement::UpdateAll(/*updateCloud=*/true, catalogue);
  // Trophies come first, then the number of games with at least 1, 2, 3, 4 and 5 stars, then the
  // star total. Wins of 1, 4 and 30 give 1, 2 and 5 stars, hence 3, 2, 1, 1, 1 and 8; Retired is
  // outside the catalogue and adds nothing.
  EXPECT_THAT(figures, ElementsAre(65, 3, 2, 1, 1, 1, 8));
  EXPECT_THAT(ids, testing::ElementsAreArray(build_settings::LEADERBOARD_IDS));
  // The callback refers to this test's local vectors, so it must not outlive them.
  Achievement::reportScore = nullptr;
}

}  // namespace
}  // namespace baize
