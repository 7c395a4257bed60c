// The move cycle, on the board of Klondike: foundations 0 to 3, waste 4, stock 5, working piles 6 to 12.
#include "engine/game_toolbar_controller.h"
#include "support/game_test.h"

namespace baize {
namespace {

class TouchTest : public GameTest {
 protected:
  TouchTest() { Deal("Klondik1"); }

  // A point well inside the pile's top card, so a press there takes that card even in a squeezed
  // pile. The pile must hold a card.
  Point On(int pile) const { return Stack(pile).CardCorner(Stack(pile).GetSize() - 1) + Point{30, 40}; }
};

TEST_F(TouchTest, ATapIsShortAndStaysPut) {
  // A tap may last 500 ms and stray 17 units, and one more of either makes it something else.
  const struct {
    int wait;
    float stray;
    bool tapMove;
    bool moves;
  } cases[] = {{500, 17, true, true}, {501, 0, true, false}, {0, 18, true, false}, {0, 0, false, false}};
  for (const auto& test : cases) {
    GameOptions::tapMove = test.tapMove;
    Arrange({{6, "AS"}});
    const Point press = On(6);
    screen.PointerDown(press);
    screen.PointerDrag(press + Point{0, test.stray});
    // The finger returns before it lifts, so what counts is the farthest stray and not the place
    // of release.
    screen.PointerDrag(press);
    headless.Advance(Millis(test.wait));
    screen.PointerUp();
    EXPECT_EQ(Cards(test.moves ? 0 : 6), "AS") << test.wait << " ms, " << test.stray << " units";
  }
}

// The rows rank the targets: a foundation beats a working pile, the first of two equal piles wins,
// the same suit beats another one, and an empty working pile beats a free cell.
TEST_F(TouchTest, ATapPicksTheBestPile) {
  ExpectTaps({
      {"Klondik1", {{2, "AH"}, {6, "3S"}, {7, "2H"}}, {7}, {{2, "AH 2H"}}},
      {"Klondik1", {{6, "3S"}, {7, "2H"}, {8, "3C"}}, {7}, {{6, "3S 2H"}}},
      {"Spider2", {{1, "9H"}, {2, "9S"}, {3, "2S 8S"}}, {3}, {{2, "9S 8S"}}},
      {"Freecell", {{8, "2S 8S"}}, {8}, {{9, "8S"}, {4, ""}}},
  });
}

TEST_F(TouchTest, TheDropMarkFollowsTheFingerAndIsNeverSaved) {
  Arrange({{6, "8S"}, {7, "8H"}, {8, "7H"}});
  screen.PointerDown(On(8));
  screen.PointerDrag(On(6));
  EXPECT_EQ(Stack(6).markNum, Mark::DROP_TARGET);
  screen.PointerDrag(On(7));
  EXPECT_EQ(Stack(6).markNum, Mark::NONE);
  EXPECT_EQ(Stack(7).markNum, Mark::NONE);
  screen.PointerDrag(On(6));
  screen.PointerUp();
  screen.RefreshDisplay();
  // The text is the eight of spades with the seven of hearts on it. A mark left behind would add
  // an m= part.
  EXPECT_EQ(Stack(6).Pack(), "c=EIADHA");
}

TEST_F(TouchTest, TheCardsLeftBehindCloseUpOnlyWhenTheDragEnds) {
  Arrange({{6, "KS..AS KH..2H"}, {7, "3C"}});
  // The pile has 25 cards, so index 23 is the one just below the dragged card. It must keep still
  // during the drag and may move down once there is more room.
  const Point squeezed = Stack(6).CardCorner(23);
  screen.PointerDown(On(6));
  screen.PointerDrag(On(7));
  EXPECT_EQ(Stack(6).CardCorner(23), squeezed);
  screen.PointerUp();
  EXPECT_GT(Stack(6).CardCorner(23).y, squeezed.y);
}

TEST_F(TouchTest, NothingThatInterruptsADragLosesACard) {
  GameToolbarController toolbar(screen);
  // One turn gives the undo button something to take back, so an unchanged board means that the
  // button was refused.
  Tap(5);
  const auto before = Snapshot();
  const std::function<void()> interruptions[] = {
      [&] { toolbar.ButtonClicked(GameToolbarController::MENU); },
      [&] { toolbar.ButtonClicked(GameToolbarController::UNDO); },
      [&] {
        screen.CheckGameLayout({960, 540});
      },
      [&] { screen.SetActive(false); },
  };
  for (const auto& interrupt : interruptions) {
    screen.PointerDown(On(12));
    ASSERT_TRUE(Game().IsDragging());
    // A second press during the drag must not start another one. The release after the
    // interruption must find nothing left to drop.
    screen.PointerDown(On(5));
    interrupt();
    screen.PointerUp();
    EXPECT_EQ(Snapshot(), before);
  }
  EXPECT_EQ(host.menusOpened, 0);
}

TEST_F(TouchTest, TurnsCardsUpAndMarksFoundationsAsTheOptionsSay) {
  for (const bool on : {true, false}) {
    GameOptions::autoFlip = GameOptions::markDone = on;
    // The king leaves a face-down four on pile 6 and completes the foundation, so a single tap
    // tries both options.
    Arrange({{0, "AS..QS"}, {6, "-4H KS"}});
    Tap(6);
    EXPECT_EQ(Cards(6), on ? "4H" : "-4H");
    EXPECT_EQ(Stack(0).markNum, on ? Mark::FINISHED : Mark::NONE);
  }
}

TEST_F(TouchTest, AWinIsReportedOnceAndEndsTheGame) {
  // Both moves are taken back, yet the next real move must not be reported as a first one again.
  Tap(5);
  Tap(5);
  screen.Undo();
  screen.Undo();
  headless.Advance(Millis(185'000));
  Arrange({{0, "AC..KC"}, {1, "AD..KD"}, {2, "AH..KH"}, {3, "AS..QS"}, {6, "KS"}});
  Tap(6);
  EXPECT_EQ(host.firstMoves, 1);
  EXPECT_THAT(host.wins, testing::ElementsAre(testing::Pair(185'000, 1226)));
  EXPECT_EQ(screen.scoreText, "Score: 1226");
  EXPECT_EQ(headless.audio.lastPlayed, "sounds/win.wav");
  EXPECT_FALSE(Drag(3, 6));
  EXPECT_FALSE(Game().CanUndo());

  screen.StopGame();
  EXPECT_FALSE(screen.reward.IsRunning());
  // The minute between stop and resume must change neither the score nor the number of wins,
  // although the celebration starts afresh.
  headless.Advance(Millis(60'000));
  GameState::Sync();
  screen.ResumeGame();
  EXPECT_TRUE(screen.reward.IsRunning());
  EXPECT_EQ(Game().GetBasicScore(), 1226);
  EXPECT_EQ(host.wins.size(), 1U);
}

TEST_F(TouchTest, FitsTheBoardIntoTheGameArea) {
  headless.device.screen = HeadlessDevice::LANDSCAPE;
  screen.CheckGameLayout({1000, 600});
  // The height decides the scale: 411 board units take 564 of the 600, which leaves 18 above and
  // below. The middle of the area therefore maps to half the board, 411 / 2 = 205.5.
  EXPECT_FLOAT_EQ(screen.BoardScale(), 564.F / 411);
  EXPECT_EQ(screen.EventLocn({500, 300}), (Point{299.5, 205.5}));
}

TEST_F(TouchTest, AToastFadesInAndOutAndThenAsksForNoFrame) {
  Game().ShowToast("Hello");
  // The waits add up, so the checks fall at 250, 2250, 3500 and 4100 ms. The tolerance allows for
  // the opacity changing in frames.
  for (const auto& [wait, opacity] : {std::pair{250, 0.5}, {2000, 1.0}, {1250, 0.5}, {600, 0.0}}) {
    headless.Advance(Millis(wait));
    EXPECT_NEAR(screen.toast.opacity, opacity, 0.04);
  }
  EXPECT_FALSE(headless.platform.loop.NextDue());
}

}  // namespace
}  // namespace baize
