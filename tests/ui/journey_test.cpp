/*
 * Follows one player from a first search through rules, a win and a purchase to a restart, all on
 * the same saved progress, so each step depends on the ones before it.
 */
#include "app/progress/game_statistics.h"
#include "support/play_scene_test.h"

namespace baize {
namespace {

using JourneyTest = PlaySceneTest;

TEST_F(JourneyTest, ANewPlayerFindsLearnsAndWinsAGameThenBuysATableAndKeepsItAll) {
  Start(WIDE);
  // One win short of the price of a table.
  GameStatistics::userGems = 998;

  Click("filter");
  Type("klondike");
  Settle();
  Click("allGames/Klondike");
  Click("Rules");
  EXPECT_TRUE(Shows("rulesPanel"));
  Back();
  ASSERT_TRUE(app->IsPlaying());

  Win();
  Click("No, thanks");
  Click("gamePopup/Change game");
  EXPECT_TRUE(Shows("allGames/Klondike/newStar"));
  // The win brings 2 gems, 998 + 2 = 1000, and the table costs them all.
  EXPECT_EQ(TextOf("gems"), "1000");

  Click("mainToolbar/Settings");
  Click("tab_tables");
  Click("tables/6");
  Click("Yes");

  // What is checked from here on has to come from the storage.
  Restart();
  EXPECT_EQ(Item("lastPlayed/Klondike/stars").property("stars"), 1);
  EXPECT_EQ(TextOf("trophies"), "1");
  EXPECT_EQ(TextOf("gems"), "0");
  Click("mainToolbar/Settings");
  Click("tab_tables");
  EXPECT_TRUE(Item("tables/6").property("checked").toBool());
}

}  // namespace
}  // namespace baize
