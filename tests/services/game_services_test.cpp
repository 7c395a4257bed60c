/*
 * Checks saved games, leaderboards and achievements as the game sees them and as rows in the
 * services file. The installer option decides whether these services become active and the player
 * option whose records they use; both are set before a Start or Launch. Start returns while the
 * sign-in is still pending, and Settle or repeated DeliverAnswers completes it, which gives the
 * tests a stretch in which saves must be held back.
 */
#include "services/services_test.h"

namespace baize {
namespace {

using testing::ElementsAre;
using GameServicesTest = ServicesTest;

constexpr std::string_view TROPHIES = build_settings::LEADERBOARD_IDS.front();

TEST_F(GameServicesTest, OnlyTheServicesOwnStoreMakesThemActive) {
  // Any name that begins with "com.google." counts, but "com.android.vending2" does not, so a
  // longer name cannot pass by starting like an accepted one.
  const std::vector<std::pair<std::optional<std::string>, bool>> cases{{options.installer, true},
                                                                       {"com.google.anything", true},
                                                                       {"com.android.vending2", false},
                                                                       {"com.amazon.shop", false},
                                                                       {std::nullopt, false}};
  for (const auto& [installer, active] : cases) {
    SCOPED_TRACE(installer.value_or("none"));
    options.installer = installer;
    Start();
    // Even with the right installer, the sign-in needs its answer first.
    EXPECT_FALSE(Social().HasLeaderboards());
    Settle();
    EXPECT_EQ(Social().HasLeaderboards(), active);
    EXPECT_EQ(Social().HasAchievements(), active);
    const auto provider = active ? SocialAPI::Provider::GOOGLE : SocialAPI::Provider::UNKNOWN;
    EXPECT_EQ(Social().GetLeaderboardProvider(), provider);
    EXPECT_EQ(Social().GetAchievementsProvider(), provider);
  }
  // The last case had no installer, so the services are inactive here and a message takes the
  // place of each view.
  Social().ShowLeaderboard(TROPHIES);
  Social().ShowAchievements();
  EXPECT_THAT(screens.shown, ElementsAre("You need to be signed in\nto access the leaderboards.",
                                         "You need to be signed in\nto access the achievements."));
}

TEST_F(GameServicesTest, SavedGamesArePlainAndEachPlayersOwn) {
  Launch();
  Save("progress ♠", "rewards");
  // The text is stored as it is, unlike the account documents, which hold it packed.
  EXPECT_THAT(Query("SELECT * FROM saved_games ORDER BY name"),
              ElementsAre("ann|GameProgress|progress ♠|0", "ann|GameRewards|rewards|0"));
  Launch();
  EXPECT_THAT(progress, ElementsAre("progress ♠"));
  EXPECT_THAT(rewards, ElementsAre("rewards"));

  options.player = "bob";
  Launch();
  // Bob uses the same file but has no saved game of his own. That reads as an empty text, not as a
  // missing one.
  EXPECT_THAT(progress, ElementsAre(""));
}

TEST_F(GameServicesTest, ASavedGameIsNotWrittenBeforeItHasBeenRead) {
  Launch();
  Save("progress", "rewards");
  Start();
  // Tries a save before each round of answers until the sign-in arrives. The loop ends as soon as
  // the player is signed in, when the saved games have not been read yet.
  while (!Social().HasLeaderboards()) {
    Social().SaveProgressData("while signed out");
    embedded->DeliverAnswers();
  }
  // These saves come before the first read is complete, so the stored text is delivered for
  // merging and both new texts are dropped.
  Save("never merged", "never merged");
  EXPECT_THAT(progress, ElementsAre("progress"));
  EXPECT_THAT(Query("SELECT data FROM saved_games ORDER BY name"), ElementsAre("progress", "rewards"));
}

TEST_F(GameServicesTest, ACommitFirstMergesWhatAnotherInstallationCommittedSinceTheRead) {
  Launch();
  Save("progress", "rewards");
  Launch();
  // The doubled quote is SQL's way of writing one quote inside a text.
  Query("UPDATE saved_games SET data = 'the other''s progress' WHERE name = 'GameProgress'");
  Save("this one's progress", "rewards");
  // The first entry was read at launch. The second was fetched by the save, which noticed the
  // foreign change and merged it before writing.
  EXPECT_THAT(progress, ElementsAre("progress", "the other's progress"));
  EXPECT_THAT(rewards, ElementsAre("rewards"));
  EXPECT_THAT(Query("SELECT data FROM saved_games ORDER BY name"), ElementsAre("this one's progress", "rewards"));

  std::vector<WriteOutcome> outcomes;
  // Both commits expect "this one's progress" to be stored. The first turns it into "first", so
  // the second finds a different text and is refused.
  for (const char* bytes : {"first", "second"}) {
    online.gameServices->CommitSavedGame("GameProgress", "this one's progress", bytes, Millis::zero(),
                                         [&outcomes](WriteOutcome outcome) { outcomes.push_back(outcome); });
  }
  Settle();
  EXPECT_THAT(outcomes, ElementsAre(WriteOutcome::WRITTEN, WriteOutcome::CHANGED));
  EXPECT_THAT(Query("SELECT data FROM saved_games WHERE name = 'GameProgress'"), ElementsAre("first"));
}

TEST_F(GameServicesTest, ALeaderboardRanksEveryPlayerByTheirBestScore) {
  // Covers a player without a score, a tie at 7, a best score that comes last or first, and one
  // too large for 32 bits.
  const std::vector<std::pair<std::string, std::vector<int64_t>>> reports{
      {"dee", {}}, {"cat", {7}}, {"bob", {3, 5'000'000'000}}, {"ann", {7, 2}}};
  for (const auto& [player, scores] : reports) {
    options.player = player;
    // There is no Settle between the players, so reports still under way must be stored before the
    // next launch replaces the services.
    Launch();
    for (const int64_t score : scores) Social().ReportScore(TROPHIES, score);
  }
  // A score on another board, which must not raise Ann's place on this one.
  Social().ReportScore(build_settings::LEADERBOARD_IDS.back(), 99);
  Social().ShowLeaderboards();
  Settle();
  // A place is one more than the number of better scores: both players with 7 come second, and
  // Dee, with three ahead of her, is fourth at 0. The star marks Ann, the player launched last.
  EXPECT_THAT(screens.shown, ElementsAre(TROPHIES, "1 bob 5000000000", "2 ann 7 *", "2 cat 7", "4 dee 0"));
}

TEST_F(GameServicesTest, TheAchievementsViewListsWhatWasReported) {
  Launch();
  Social().ReportAchievement("first star");
  Social().ReportAchievement("first star");
  Social().ShowAchievements();
  Settle();
  // The second report of the same achievement adds no second line.
  EXPECT_THAT(screens.shown, ElementsAre("achievements", "first star"));
}

}  // namespace
}  // namespace baize
