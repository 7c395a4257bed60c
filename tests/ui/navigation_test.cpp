/*
 * Checks where the player ends up when panels, games and the app itself are opened and left, by
 * the back key, the mouse or a click beside a popup. Back undoes one layer at a time: the popup,
 * then the game, then the app. Most tests go through the scene, while the one on where panels
 * return to calls the controllers directly.
 */
#include <QTest>
#include <functional>

#include "app/frame_rate.h"
#include "support/play_scene_test.h"

namespace baize {
namespace {

using NavigationTest = PlaySceneTest;

TEST_F(NavigationTest, TheBackKeyClosesThePanelThenTheGameThenTheApp) {
  StartKlondike();
  Click("Menu");
  // The back button of the mouse has to do the same as the back key.
  QTest::mouseClick(&*window, Qt::BackButton);
  EXPECT_FALSE(app->gamePopup.IsShown());
  EXPECT_TRUE(app->IsPlaying());
  Back();
  EXPECT_FALSE(app->IsPlaying() || headless.device.quitAsked);
  Back();
  EXPECT_TRUE(headless.device.quitAsked);
}

TEST_F(NavigationTest, APanelKeepsTouchesFromTheBoardAndGoesWithOneBesideIt) {
  StartKlondike();
  Click("Menu");
  Click("message");
  EXPECT_TRUE(Shows("gamePopup"));
  // The stock lies outside the popup: the click closes the popup but must not reach the card, so
  // currSeq stays 0.
  Click(TopOf(Stack(STOCK)));
  EXPECT_FALSE(Shows("gamePopup"));
  EXPECT_EQ(GameState::currSeq, 0);
}

TEST_F(NavigationTest, AGameIsNamedLooselyAndResumedOnlyWhileUnfinished) {
  Start(UPRIGHT, "no_such_game");
  EXPECT_FALSE(app->IsPlaying());
  // Case does not matter, and an underscore stands for the space.
  Restart("tRI_peaks");
  EXPECT_EQ(GameState::gameName, "Tri Peaks");

  const uint64_t seed = GameState::startSeed;
  Settle();
  // A preview of another game must not take the place of the unfinished one, which comes back
  // below with the same seed.
  app->StartPlay("Klondike", DealKind::PREVIEW);
  EXPECT_TRUE(Shows("previewCover"));
  Back();
  app->StartPlay("Tri Peaks");
  EXPECT_EQ(GameState::startSeed, seed);

  // Once finished, the same game is dealt anew instead of resumed.
  GameState::SetFinished(Outcome::LOST);
  app->StartPlay("Tri Peaks");
  EXPECT_NE(GameState::startSeed, seed);
}

TEST_F(NavigationTest, PanelsReturnToWhereTheyCameFrom) {
  MainController& main = app.emplace();
  main.OpenLangPanel();
  main.OnBackKey();
  EXPECT_TRUE(main.settingsPanel.IsOpen() && !main.langPanel.IsOpen());

  main.OpenSocialPanel(Panel::SLIDE_TIME, /*isFinish=*/true);
  main.OnBackKey();
  EXPECT_TRUE(main.gamePopup.IsOpen() && main.gamePopup.isFinish);

  main.OpenSocialPanel();
  EXPECT_FALSE(main.gamePopup.IsShown());
  main.OnBackKey();
  // The settings were opened again while they slid out.
  Settle();
  EXPECT_TRUE(main.settingsPanel.IsShown() && !main.socialPanel.IsShown());

  // The first call finds the settings open and says so, the second has nothing left to close.
  EXPECT_TRUE(main.ClosePopups());
  EXPECT_FALSE(main.ClosePopups());
}

TEST_F(NavigationTest, WhatTheSettingsOpenLiesOverThemAndLeavesThemAsTheyWere) {
  // One way out for each row: the close button, the back key, a click in the corner beside the
  // popup, a button of the message, and the choice of a language.
  const struct {
    const char* row;
    const char* popup;
    // How the player leaves it.
    std::function<void()> leave;
  } rows[] = {
      {"Language", "langPanel", [this] { Click("langPanel/close"); }},
      {"Privacy", "message", [this] { Back(); }},
      {"Clear cache", "message", [this] { Click(QPointF(5, 5)); }},
      {"Clear cache", "message", [this] { Click("button1"); }},
      // The last, since the rows then have other names.
      {"Language", "langPanel", [this] { Click("Deutsch"); }},
  };
  Start(WIDE);
  app->OpenSettingsPanel();
  Settle();
  Click("tab_general");
  for (int way = 0; way < std::ssize(rows); ++way) {
    const auto& [row, popup, leave] = rows[way];
    SCOPED_TRACE(testing::Message() << row << ", closed in way " << way);
    Click(row);
    Settle();
    EXPECT_TRUE(Shows(popup));
    EXPECT_TRUE(Shows("settingsPanel") && app->settingsPanel.IsCovered());
    leave();
    Settle();
    EXPECT_FALSE(Shows(popup));
    // Still on the tab where the row was, and answering the pointer again.
    EXPECT_TRUE(Shows("settingsPanel") && !app->settingsPanel.IsCovered());
    // The tabs count from 0, so the general tab is 3 and the play tab 0.
    EXPECT_EQ(app->settingsPanel.property("selectedTab"), 3);
  }
  Click("tab_play");
  EXPECT_EQ(app->settingsPanel.property("selectedTab"), 0);
  EXPECT_EQ(app->property("language"), "de");

  // The sign-in goes back to them too, and the back key then closes them.
  app->OpenSocialPanel();
  Settle();
  EXPECT_TRUE(Shows("socialPanel") && Shows("settingsPanel"));
  Back();
  Settle();
  EXPECT_TRUE(Shows("settingsPanel") && !Shows("socialPanel"));
  Back();
  Settle();
  EXPECT_FALSE(Shows("settingsPanel"));
}

TEST_F(NavigationTest, TheFrameRateClimbsFromItsSmoothedStart) {
  // The figure is smoothed: one frame moves it just part of the way, to 11, and two seconds of
  // equal frames bring it up to 62.
  const FrameRate rate(/*showFps=*/true);
  Advance(FrameLoop::FRAME_TIME);
  EXPECT_EQ(rate.property("text"), "FPS:11");
  Advance(Millis{2000});
  EXPECT_EQ(rate.property("text"), "FPS:62");
}

}  // namespace
}  // namespace baize
