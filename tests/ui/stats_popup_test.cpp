/*
 * Checks the statistics popup: the figures it shows, the words typed to reset one game or all of
 * them, and the code that wipes every count. The fixture's constructor stores figures for three
 * games and opens the popup for Klondike, so each test begins with it on screen. Results are read
 * from the labels and from GameStatistics, often after a restart to prove that they were stored.
 */
#include "app/progress/game_statistics.h"
#include "app/qt_text.h"
#include "build_settings.h"
#include "core/unix_time.h"
#include "support/scene_test.h"

namespace baize {
namespace {

using namespace std::chrono_literals;

class StatsPopupTest : public SceneTest {
 protected:
  StatsPopupTest() {
    Start(PHONE, "Klondike");
    // Filled in before the figures are stored, so that later comparisons with counted include the
    // same starting time.
    counted.began = UnixTime::CurrentTimeMillis() - Millis(90min).count();
    GameStatistics::SetWins("Klondike", counted);
    GameStatistics::SetWins("Pyramid", counted);
    GameStatistics::SetWins("Golf", NEVER_BEGUN);
    GameStatistics::UnpackRewards("trophies:9\ngems:1018\ngemsSpent:1000\nunlockedTables:7");
    GameStatistics::Flush();
    Click("Menu");
    Click("Statistics");
  }

  void Confirm(std::string_view word) {
    Click("Reset");
    Type(ToQt(word));
    Click("ok");
  }

  // A best time without a start of counting: began stays 0, which is why resetting all games
  // passes this one by.
  static constexpr Stats NEVER_BEGUN{.wins = 1, .fastest = 5000};
  // What a reset leaves of counted: wins, time and best score stay, while starts, finishes, the
  // fastest time and the start of counting go.
  static constexpr Stats AFTER_RESET{.wins = 4, .time = 77, .bestscore = 300};
  // The popup's games won are the finishes, not the wins: 1 of 12 starts gives 8.3%, and 154,000
  // ms shows as 2:34.
  Stats counted{.wins = 4, .time = 77, .starts = 12, .finishes = 1, .fastest = 154'000, .bestscore = 300};
};

TEST_F(StatsPopupTest, ShowsTheFiguresAndLeadsBackStepByStep) {
  EXPECT_EQ(TextOf("began"), "Counting began 90 minutes ago.");
  EXPECT_EQ(TextOf("played"), "Games played: 12");
  EXPECT_EQ(TextOf("wins"), "Games won: 1");
  EXPECT_EQ(TextOf("winRate"), "8.3%");
  EXPECT_EQ(TextOf("bestTime"), "2:34");

  // One letter too many, so the click on the faded button does nothing; the backspace then leaves
  // a valid word.
  Confirm("resets");
  EXPECT_EQ(Item("ok").opacity(), 0.3);
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Item("ok").opacity(), 1);
  Click("statsPopup/close");
  EXPECT_EQ(TextOf("played"), "Games played: 12");

  // The word that was typed and left is forgotten.
  Confirm("");
  EXPECT_EQ(TextOf("confirmInput"), "");
  Click("Cancel");
  Click("Back");
  EXPECT_TRUE(Shows("gamePopup"));
  EXPECT_EQ(GameStatistics::GetStats("Klondike"), counted);
}

TEST_F(StatsPopupTest, ResetClearsThisGameAlone) {
  Click("Reset");
  // Letter case is ignored, and Return does the work of the button.
  Type("ReSeT");
  Key(Qt::Key_Return);
  EXPECT_EQ(TextOf("began"), "Nothing has been counted yet.");
  EXPECT_EQ(TextOf("bestTime/value"), "\u2013");
  EXPECT_FALSE(Item("reset").isEnabled());
  Restart();
  EXPECT_EQ(GameStatistics::GetStats("Klondike"), AFTER_RESET);
  EXPECT_EQ(GameStatistics::GetStats("Pyramid"), counted);
}

TEST_F(StatsPopupTest, AGameNeverPlayedShowsNoRateNoTimeAndNothingToReset) {
  // What a reset would clear: the count, or a best time kept from before the counting began.
  const struct {
    const char* game;
    Stats stats;
    const char* winRate;
    const char* bestTime;
    bool canReset;
  } cases[] = {{"Canfield", {}, "\u2013", "\u2013", false},
               {"Golf", NEVER_BEGUN, "\u2013", "0:05", true},
               {"Spider1", {.starts = 2, .began = 1}, "0%", "\u2013", true},
               {"Klondike", counted, "8.3%", "2:34", true}};
  for (const auto& [game, stats, winRate, bestTime, canReset] : cases) {
    SCOPED_TRACE(game);
    GameStatistics::SetWins(game, stats);
    Back();
    app->StartPlay(game);
    Settle();
    Click("Menu");
    Click("Statistics");
    EXPECT_EQ(TextOf("winRate/value"), winRate);
    EXPECT_EQ(TextOf("bestTime/value"), bestTime);
    EXPECT_EQ(Item("reset").isEnabled(), canReset);
    // Clicked even where it is disabled, to prove that no box opens then.
    Click("reset");
    EXPECT_EQ(Shows("confirmInput"), canReset);
    Back();
  }
}

TEST_F(StatsPopupTest, ResetAllClearsEveryGameWhoseCountingHasBegun) {
  Confirm("resetall");
  Restart();
  EXPECT_EQ(GameStatistics::GetStats("Klondike"), AFTER_RESET);
  EXPECT_EQ(GameStatistics::GetStats("Pyramid"), AFTER_RESET);
  EXPECT_EQ(GameStatistics::GetStats("Golf"), NEVER_BEGUN);
}

TEST_F(StatsPopupTest, TheWipeCodeAsksFirstAndSparesTheGems) {
  Confirm(build_settings::WIPE_CODE);
  Click("Keep them");
  // The wins of all three games, 4 + 4 + 1.
  EXPECT_EQ(GameStatistics::GetTotalWins(), 9);

  Click("Menu");
  Click("Statistics");
  Confirm(build_settings::WIPE_CODE);
  Click("Erase");
  EXPECT_EQ(TextOf("played"), "Games played: 0");
  Restart();
  for (const auto& [key, stats] : GameStatistics::allStats) EXPECT_EQ(stats, Stats{}) << key;
  // The trophies fall to 0 with the wins, but gems and unlocked tables are no part of the wipe.
  EXPECT_EQ(GameStatistics::PackRewards(),
            "trophies:0\ngems:1018\ngemsSpent:1000\nunlockedTables:7\nunlockedCardBacks:");
}

TEST_F(StatsPopupTest, WordsAgesAndRates) {
  // Only full units count: 119 seconds is still one minute, minutes run on to 119, and a
  // millisecond short of 48 hours is 47 hours.
  const std::pair<Millis, std::string_view> ages[] = {
      {-5s, "a few seconds"}, {59s, "a few seconds"},  {60s, "one minute"},
      {119s, "one minute"},   {2min, "2 minutes"},     {119min, "119 minutes"},
      {2h, "2 hours"},        {48h - 1ms, "47 hours"}, {48h, "2 days"}};
  for (const auto& [age, text] : ages) EXPECT_EQ(StatsPopup::GetAge(UnixTime::CurrentTimeMillis() - age.count()), text);

  // Smaller rates get more decimals: 1 of 200 is 0.50%, 1 of 100 is 1.0%, and from 10% on there
  // are none. No games played must not divide by zero, and the largest int must not overflow when
  // scaled to percent.
  const std::tuple<int, int, const char*> rates[] = {
      {0, 0, "0%"},   {5, 0, "0%"},  {200, 1, "0.50%"},         {100, 1, "1.0%"},
      {10, 1, "10%"}, {3, 2, "67%"}, {INT_MAX, INT_MAX, "100%"}};
  for (const auto& [played, wins, text] : rates) EXPECT_EQ(StatsPopup::GetWinRate(played, wins).toStdString(), text);
}

}  // namespace
}  // namespace baize
