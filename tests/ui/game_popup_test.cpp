/*
 * Plays Klondike and checks the popup over the board in its two forms, the menu during a game and
 * the view after a win. The tests move the clock by hand with Advance, so the times shown are
 * exact. The first win asks for a rating before its view appears, and a test has to answer that or
 * go back before it goes on.
 */
#include "app/progress/game_statistics.h"
#include "core/game_options.h"
#include "core/storage.h"
#include "support/play_scene_test.h"

namespace baize {
namespace {

class GamePopupTest : public PlaySceneTest {
 protected:
  GamePopupTest() {
    // So that no offer to sign in stands between a win and its view.
    Storage::SetInt("SocialSignInPrompt", -1);
    StartKlondike();
  }
};

TEST_F(GamePopupTest, TheMenuRestartsDealsAndLeaves) {
  const uint64_t seed = GameState::startSeed;
  // A move to take back, so that currSeq can show the restart.
  Click(TopOf(Stack(STOCK)));
  Click("Menu");
  EXPECT_EQ(TextOf("message"), "Games won: 0");
  Click("Restart this deal");
  EXPECT_FALSE(Shows("gamePopup"));
  EXPECT_EQ(GameState::currSeq, 0);
  EXPECT_EQ(GameState::startSeed, seed);

  Click("Menu");
  Click("New deal");
  EXPECT_NE(GameState::startSeed, seed);

  Click("Menu");
  Click("Change game");
  EXPECT_FALSE(Shows("board") || Shows("gamePopup"));
}

TEST_F(GamePopupTest, TheFirstWinAsksForARatingAndLaterOnesGoStraightToTheWonView) {
  // 65 seconds read as 1:05.
  Advance(Millis{65'000});
  Win();
  EXPECT_EQ(GameStatistics::GetStats("Klondike").starts, 1);
  EXPECT_EQ(GameStatistics::GetWins("Klondike"), 1);
  EXPECT_FALSE(Shows("gamePopup"));
  Click("Rate it");
  EXPECT_THAT(headless.device.openedUrls, testing::ElementsAre("market://details?id=org.baize.Baize"));
  EXPECT_EQ(TextOf("playTime"), "Your time: 1:05");
  EXPECT_FALSE(Shows("Restart this deal"));

  Click("gamePopup/New deal");
  // The clock starts again with the deal: 70 seconds give 1:10 and not 2:15, and the slower win
  // leaves the best time alone.
  Advance(Millis{70'000});
  Win();
  EXPECT_EQ(TextOf("playTime"), "Your time: 1:10");
  EXPECT_EQ(TextOf("bestTime"), "Best time: 1:05");
}

TEST_F(GamePopupTest, TheOptionsHideTheTimes) {
  Win();
  // Set after the win but before the answer that brings up the view, which must still follow it.
  GameOptions::showStats = false;
  Click("No, thanks");
  EXPECT_TRUE(Shows("playTime"));
  EXPECT_FALSE(Shows("bestTime"));

  Click("gamePopup/New deal");
  GameOptions::showTime = false;
  Win();
  EXPECT_EQ(TextOf("message"), "Games won: 2");
  EXPECT_FALSE(Shows("playTime") || Shows("Restart this deal"));
}

TEST_F(GamePopupTest, TheCelebrationIsSeenAndRestsWhileTheWindowIsAway) {
  Win();
  Back();
  Advance(Millis{10'000});
  const QImage before = Screenshot();
  Advance(Millis{200});
  EXPECT_NE(Screenshot(), before);

  window->hide();
  EXPECT_FALSE(app->gameController.reward.IsRunning());
  window->show();
  EXPECT_TRUE(app->gameController.reward.IsRunning());
}

}  // namespace
}  // namespace baize
