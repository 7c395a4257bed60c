/*
 * Drives the list of games as a player would, with clicks, typing, the wheel and pointer moves,
 * and reads the result back from the items of the scene. A click on a cell starts its game and
 * Back returns to the list, where the last played row, the stars and the counts have to follow.
 * Two tests need no scene: one matches the filter against names directly, the other checks the
 * paging on a GameListController of its own over a made-up catalogue.
 */
#include "app/list/game_entry.h"
#include "app/list/game_filter.h"
#include "app/progress/game_statistics.h"
#include "app/progress/progress_merge.h"
#include "engine/game_factory.h"
#include "engine/game_state.h"
#include "games/catalogue.h"
#include "support/play_scene_test.h"

namespace baize {
namespace {

using testing::ElementsAre;

class GameListTest : public PlaySceneTest {
 protected:
  // The names in the cells of a section that are in view, in reading order.
  std::vector<std::string> NamesIn(const QString& section) const {
    // The key has y before x, so the map sorts the names row by row and from left to right,
    // whatever the order of the child items.
    std::map<std::pair<double, double>, std::string> byPlace;
    for (const QQuickItem* place : Item(section).childItems()) {
      // A place may stand empty, and front() below needs at least one child.
      if (!place->isVisible() || place->childItems().empty()) continue;
      byPlace[{place->y(), place->x()}] = place->childItems().front()->property("text").toString().toStdString();
    }
    std::vector<std::string> names;
    for (const auto& [place, name] : byPlace) names.push_back(name);
    return names;
  }

  // A negative count scrolls up.
  void Scroll(int notchesDown) {
    Wheel(AreaOf("gameList").center(), notchesDown);
    Settle();
  }

  void Search(const QString& text) {
    Click("filter");
    Type(text);
    Settle();
  }

  // A failed ASSERT_TRUE leaves this helper before Back(), but the test that called it goes on.
  void PlayAndLeave(const QString& path) {
    Click(path);
    ASSERT_TRUE(app->IsPlaying());
    Back();
  }

  // Enough notches to run to either end of the list.
  static constexpr int FAR = 100;
};

TEST(GameFilterTest, MatchesWordsOfThreeOrMoreTypedCharacters) {
  // Under three characters nothing is filtered out, so "zz" passes. The length is that of the text
  // and not of a word: " a  b" has one-letter words and still rejects Yukon. One matching word is
  // enough, as in "zzz cell". Apostrophes and hyphens do not count, and é is dropped rather than
  // read as e: "ba-kéer" becomes "baker" and matches, "k'ér's" becomes "krs" and does not. The
  // space in a name does count, so "ipe" is not found in Tri Peaks. A text with no letters, such
  // as " ?! ", lets all pass.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"zz", "Yukon", true},
      {"zzz", "Yukon", false},
      {"UKO", "Yukon", true},
      {"zzz cell", "FreeCell", true},
      {"bakers", "Baker's Game", true},
      {"k'ér's", "Baker's Game", false},
      {"ba-kéer", "Baker's Game", true},
      {"ipe", "Tri Peaks", false},
      {"forty ", "Forty Thieves", true},
      {"forty ", "Yukon", false},
      {" a  b", "Yukon", false},
      {" ?! ", "Yukon", true},
  };
  for (const auto& [text, name, passes] : cases) EXPECT_EQ(GameFilter(text).MatchFilter(name), passes) << text;
}

TEST_F(GameListTest, AFirstStartShowsTheTopGamesRowByRowAndNoStars) {
  Start();
  EXPECT_THAT(NamesIn("topGames"),
              ElementsAre("1 Draw Klondike", "3 Draw Klondike", "FreeCell", "Pyramid", "1 Suit Spider", "Tri Peaks"));
  // Paths use the key of a game and not its shown name: Klondike is 3 Draw Klondike, and Klondik1
  // is 1 Draw Klondike.
  EXPECT_TRUE(Shows("topGames/Klondike/Hard"));
  EXPECT_TRUE(Shows("topGames/Freecell/Easy"));
  EXPECT_FALSE(Shows("Last played"));
  EXPECT_FALSE(Shows("stars"));
}

TEST_F(GameListTest, FindsAGameAndRemembersWhatWasPlayedLast) {
  Start();
  // "1 Suit Spider" has no "suits" in it and drops out.
  Search("suits ");
  EXPECT_THAT(NamesIn("allGames"), ElementsAre("2 Suits Spider", "4 Suits Spider"));
  Click("allGames/Spider4");
  EXPECT_EQ(GameState::gameName, "Spider4");
  Back();

  Restart();
  // Pyramid is played twice but listed once, at its latest place. Spider4, played before the
  // restart, is the oldest of the four; it has no room in the narrow row and appears when the
  // window is wide.
  for (const char* key : {"Pyramid", "Freecell", "Klondike", "Pyramid"}) PlayAndLeave(QString("topGames/") + key);
  EXPECT_THAT(NamesIn("lastPlayed"), ElementsAre("Pyramid", "3 Draw Klondike", "FreeCell"));
  Resize(WIDE);
  EXPECT_THAT(NamesIn("lastPlayed"), ElementsAre("Pyramid", "3 Draw Klondike", "FreeCell", "4 Suits Spider"));
}

TEST_F(GameListTest, ACellThatMovesAwayFromAStillPointerLetsGoOfIt) {
  Start(WIDE);
  const QPointF pointer = AreaOf("topGames/Pyramid").center();
  MoveTo(pointer);
  EXPECT_TRUE(Item("topGames/Pyramid").property("hovered").toBool());
  Click(pointer);
  ASSERT_TRUE(app->IsPlaying());
  Back();
  // The last played row has pushed the top games down.
  ASSERT_NE(AreaOf("topGames/Pyramid").center(), pointer);
  // The pointer has not moved since the click, so the cell must let go of it because of its own
  // move.
  EXPECT_FALSE(Item("topGames/Pyramid").property("hovered").toBool());
  MoveTo(AreaOf("topGames/Pyramid").center());
  EXPECT_TRUE(Item("topGames/Pyramid").property("hovered").toBool());
}

TEST_F(GameListTest, OnlyAPlateLightsAndOpensNotTheGapBesideIt) {
  Start(PHONE);
  for (const QSize size : {PHONE, WIDE}) {
    Resize(size);
    const QRectF cell = AreaOf("topGames/Klondik1");
    // Both neighbours are asked, since a point between them could light either.
    const auto lit = [this] {
      return Item("topGames/Klondik1").property("hovered").toBool() ||
             Item("topGames/Klondike").property("hovered").toBool();
    };
    // Between the first two cells of the row, and in the margin around the first one's plate.
    const QPointF gap((cell.right() + AreaOf("topGames/Klondike").left()) / 2, cell.center().y());
    // The second and third points lie inside the cell, 3 pixels from its right and bottom edges,
    // so the margin around a plate must be as dead as the gap between cells.
    for (const QPointF point :
         {gap, QPointF(cell.right() - 3, cell.center().y()), cell.bottomLeft() + QPointF(40, -3)}) {
      MoveTo(point);
      EXPECT_FALSE(lit()) << size.width() << " wide, at " << point.x() << ", " << point.y();
    }
    Click(gap);
    EXPECT_FALSE(app->IsPlaying());
    MoveTo(cell.center());
    EXPECT_TRUE(lit());
  }
}

TEST_F(GameListTest, AllSectionsStandInTheSameColumnsAndTheirPicturesFillTheCells) {
  // Where the cells in view stand across the section, and how wide they are.
  const auto columnsOf = [this](const QString& section) {
    std::set<std::pair<int, int>> columns;
    for (const QQuickItem* place : Item(section).childItems()) {
      if (place->isVisible() && !place->childItems().empty()) columns.emplace(place->x(), place->width());
    }
    return columns;
  };
  Start(PHONE);
  for (const QSize size : {PHONE, QSize(800, 600), WIDE, QSize(1920, 1080)}) {
    Resize(size);
    // columnsOf sees just the cells in view, so the list goes to its top for the top games and to
    // its end for all games.
    Scroll(-FAR);
    const std::set<std::pair<int, int>> top = columnsOf("topGames");
    const QSizeF table = AreaOf("topGames/Klondike/thumbnail").size();
    EXPECT_LE(table.width() * table.height(), 1.25 * 200 * 150) << size.width();
    Scroll(FAR);
    // All games may fill more columns than the top games, so theirs have to contain the others.
    // std::ranges::includes needs sorted ranges, which sets are.
    EXPECT_TRUE(std::ranges::includes(columnsOf("allGames"), top)) << size.width();
  }
}

TEST_F(GameListTest, TheFilterStaysInReachAndSaysWhenNothingMatches) {
  Start(PHONE);
  Scroll(FAR);
  EXPECT_EQ(AreaOf("filterBar").top(), AreaOf("gameList").top());

  Search("zzz");
  EXPECT_EQ(AreaOf("filterBar").top(), AreaOf("gameList").top());
  EXPECT_TRUE(Shows("noMatch"));
  EXPECT_FALSE(Shows("pages/1"));
  Click("clearFilter");
  EXPECT_EQ(NamesIn("allGames").front(), "1 Draw Klondike");
}

TEST_F(GameListTest, NoPageIsEmpty) {
  // A deque leaves its strings in place as it grows, so a key that refers to one stays valid.
  std::deque<std::string> keys;
  std::vector<GameFactory::GameInfo> rows;
  for (int number = 0; number < 101; ++number) {
    rows.push_back({.key = keys.emplace_back((number < 50 ? "Fifty " : "More ") + std::to_string(100 + number))});
  }
  GameFactory::SetCatalogue(rows);
  GameListController list;
  const auto pagesAndGames = [&] {
    return std::array{list.property("pageCount").toInt(),
                      static_cast<int>(list.property("allGamesEntries").toList().size())};
  };

  // 101 games on pages of 50 make 50 + 50 + 1, so page 3 holds a single game.
  list.SelectPage(3);
  EXPECT_THAT(pagesAndGames(), ElementsAre(3, 1));
  // The list stands on page 3, which the 50 matches no longer reach, so it has to fall back to the
  // one full page.
  list.ChangeFilter("fifty");
  EXPECT_THAT(pagesAndGames(), ElementsAre(1, 50));
  list.ChangeFilter("more");
  // The 51 games named More leave one for page 2, the last of them, More 200.
  list.SelectPage(2);
  EXPECT_THAT(pagesAndGames(), ElementsAre(2, 1));
  EXPECT_EQ(list.property("allGamesEntries").toList().front().value<GameEntry>().name, "More 200");
  // The catalogue is shared by the program, so the real one goes back before the rows and keys
  // made here are gone.
  InstallCatalogue();
}

TEST_F(GameListTest, ATapThatStopsTheScrollingStartsNoGame) {
  Start();
  Wheel(AreaOf("gameList").center(), 1);
  // There is no Settle() after the wheel, so the tap lands while the list is still moving.
  Click("topGames/Pyramid");
  EXPECT_FALSE(app->IsPlaying());

  const QPointF cell = AreaOf("topGames/Pyramid").center();
  // The drag begins on a cell, and must scroll the list rather than count as a tap.
  Drag(cell, cell - QPointF(0, 80));
  EXPECT_FALSE(app->IsPlaying());
  EXPECT_LT(AreaOf("topGames/Pyramid").center().y(), cell.y());
}

TEST_F(GameListTest, ANewStarFadesInOnceAndTheCountsFollow) {
  Start(WIDE);
  Click("topGames/Klondike");
  Win();
  while (app->IsPlaying()) Back();
  EXPECT_EQ(Item("topGames/Klondike/stars").property("stars"), 1);
  EXPECT_TRUE(Shows("topGames/Klondike/newStar"));
  EXPECT_FALSE(Shows("topGames/Freecell/newStar"));
  EXPECT_EQ(TextOf("trophies"), "1");
  EXPECT_EQ(TextOf("gems"), "2");
  Advance(Millis{2000});
  EXPECT_FALSE(Shows("newStar"));
  // Coming back from the game without a new win must not fade the old star in again.
  PlayAndLeave("topGames/Klondike");
  EXPECT_FALSE(Shows("newStar"));

  MergeCloudStats("Freecell:wins=9", GameFactory::GetAllGames());
  // 3000 - 2000 = 1000: the 2 gems won above are not added on top.
  MergeCloudRewards("gems:3000\ngemsSpent:2000");
  EXPECT_EQ(Item("topGames/Freecell/stars").property("stars"), 3);
  EXPECT_EQ(TextOf("gems"), "1000");
}

TEST_F(GameListTest, TheToolbarIsAboveOrBesideTheListAndOpensThePanels) {
  Start();
  EXPECT_EQ(AreaOf("gameList").top(), AreaOf("mainToolbar").bottom() + 10);
  Click("mainToolbar/gems");
  Click("mainToolbar/leaderboards");
  EXPECT_FALSE(app->ClosePopups());

  Resize(WIDE);
  EXPECT_EQ(AreaOf("gameList").right(), AreaOf("mainToolbar").left() - 10);
}

}  // namespace
}  // namespace baize
