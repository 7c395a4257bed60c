/*
 * Plays Klondike in a window by mouse, touch and toolbar, and checks what the player then sees.
 * The fixture deals the game in its constructor; tests that need a known position clear the board
 * down to the last cards first. Results are read from the piles and the game state, from the items
 * of the scene, and from the pixels of a screenshot. Time passes through Advance and Settle, so a
 * check on anything that moves or fades has to come after one of them.
 */
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include "core/game_options.h"
#include "support/play_scene_test.h"

namespace baize {
namespace {

// The King of clubs lies in the first column, and the first foundation waits for it.
class PlayScreenTest : public PlaySceneTest {
 protected:
  PlayScreenTest() { StartKlondike(); }

  // One card is left for each of the four suits, so these are the Kings.
  void LayOutKings() { LeaveCardsToPlay({1, 1, 1, 1}); }
  bool IsKingHome() const { return Stack(FOUNDATION).TopCard().value == KING; }
  // Near the bottom edge of a face there is nothing but paper.
  bool ShowsFaceAround(QPointF centre) {
    // Subtracting the board's origin leaves a pure distance: 32 units left and 30 down, scaled to
    // the window. It can then be added to a point anywhere, even off the board. A grey value above
    // 220 counts as paper.
    const QPointF offset = OnBoard({-32, 30}) - OnBoard({0, 0});
    return qGray(Screenshot().pixel((centre + offset).toPoint())) > 220;
  }
  void SetLiveTime(bool isOn) {
    // The option is a plain variable, so the signal has to tell the screen that it changed.
    GameOptions::liveTime = isOn;
    emit app->optionsChanged();
    Settle();
  }
};

TEST_F(PlayScreenTest, ADraggedCardFollowsThePointerAndIsDropped) {
  LayOutKings();
  const QPointF bareTable = OnBoard({300, 400});
  // The bare table must not pass for a card, or the checks during the drag would prove nothing.
  EXPECT_FALSE(ShowsFaceAround(bareTable));
  const QPointF origin = TopOf(Stack(COLUMN));
  Press(origin);
  MoveTo(bareTable);
  EXPECT_TRUE(ShowsFaceAround(bareTable));
  EXPECT_FALSE(ShowsFaceAround(origin));

  MoveTo(TopOf(Stack(FOUNDATION)));
  EXPECT_EQ(Stack(FOUNDATION).markNum, Mark::DROP_TARGET);
  // The cards in the air hide most of the mark, so the place is ringed over them too.
  const auto landing = [this] {
    // Counts the rings in the picture that travels with the pointer, not in the board's own.
    const auto dragged = app->playScreen.property("dragged").value<BoardPicture>();
    return std::ranges::count(dragged.images, CardImageController::Of(Mark::LANDING), &PlacedImage::picture);
  };
  EXPECT_EQ(landing(), 1);
  Release(TopOf(Stack(FOUNDATION)));
  EXPECT_TRUE(IsKingHome());
  EXPECT_FALSE(ShowsFaceAround(bareTable));
  EXPECT_EQ(landing(), 0);
}

TEST_F(PlayScreenTest, EachOfTwoQuickTapsCountsAndIsOneCommit) {
  // The second press arrives as a double click, and must still turn a card like the first. The
  // sequence number 2 shows that both counted.
  QTest::mouseDClick(&*window, Qt::LeftButton, {}, TopOf(Stack(STOCK)).toPoint());
  EXPECT_EQ(preferences.committed.at("CurrSeq"), Preferences::Value(2));
  const std::string stock = Stack(STOCK).Pack();
  Restart("klondike");
  EXPECT_EQ(Stack(STOCK).Pack(), stock);
}

TEST_F(PlayScreenTest, NoInterruptionOfADragLosesACard) {
  const std::string column = Stack(COLUMN).Pack();
  // Left of the window and far below its top, so a release here is over no pile.
  const QPointF outside(-200, 2000);
  const std::vector<std::function<void()>> interruptions{
      [&] { MoveTo(outside); },
      [&] { Resize(WIDE); },
      [&] { window->hide(), window->show(); },
      [&] { Back(), app->StartPlay("Klondike"); },
  };
  // In each round the drag is broken off first and the button released after that, as a player's
  // hand would. The late release must neither drop the card nor lose it, and the column must pack
  // to the same text as before.
  for (const auto& interrupt : interruptions) {
    Press(TopOf(Stack(COLUMN)));
    MoveTo(OnBoard({300, 300}));
    // Without a drag under way the interruption would have nothing to interrupt, and the round
    // would pass for no reason.
    ASSERT_TRUE(Game().IsDragging());
    interrupt();
    Release(outside);
    EXPECT_FALSE(Game().IsDragging());
    EXPECT_EQ(Stack(COLUMN).Pack(), column);
    EXPECT_TRUE(ShowsFaceAround(TopOf(Stack(COLUMN))));
  }
}

TEST_F(PlayScreenTest, OnlyTheFirstFingerPlaysAndACancelledTouchPutsTheCardBack) {
  LayOutKings();
  static QPointingDevice* const screen = QTest::createTouchDevice();
  // Each call makes a new sequence, which sends its event when it is destroyed at the end of the
  // statement. So every statement below is one touch event.
  const auto touch = [&] { return QTest::touchEvent(&*window, screen); };
  const QPoint king = TopOf(Stack(COLUMN)).toPoint();
  const QPoint home = TopOf(Stack(FOUNDATION)).toPoint();
  const QPoint other = TopOf(Stack(COLUMN + 1)).toPoint();

  touch().press(0, king);
  touch().move(0, home);
  // Gives the drag a frame in which to reach the foundation and mark it.
  Advance(FrameLoop::FRAME_TIME);
  ASSERT_EQ(Stack(FOUNDATION).markNum, Mark::DROP_TARGET);
  QTouchEvent cancel(QEvent::TouchCancel, screen);
  QCoreApplication::sendEvent(&*window, &cancel);
  EXPECT_EQ(Stack(COLUMN).GetSize(), 1);
  // The finger lifts over the foundation after the cancellation; the King must stay in its column.
  touch().release(0, home);
  EXPECT_FALSE(IsKingHome());

  touch().press(0, king);
  // A touch event lists all fingers on the screen, so the first one is named as stationary while
  // the second comes and goes.
  touch().stationary(0).press(1, other);
  touch().stationary(0).release(1, other);
  EXPECT_TRUE(Game().IsDragging());
  touch().move(0, home);
  touch().release(0, home);
  EXPECT_TRUE(IsKingHome());
  EXPECT_EQ(Stack(COLUMN + 1).GetSize(), 1);
}

TEST_F(PlayScreenTest, TurningTheWindowSwitchesBoardToolbarAndTable) {
  const Size upright = Game().BoardSize();
  // Upright, the toolbar lies below the board; in a wide window it stands to the left of it.
  EXPECT_GT(AreaOf("Undo").top(), AreaOf("board").bottom());
  EXPECT_EQ(Item("table").property("name"), "tables/0_upright");

  Resize(WIDE);
  Settle();
  EXPECT_NE(Game().BoardSize(), upright);
  EXPECT_LT(AreaOf("Undo").right(), AreaOf("board").left());
  EXPECT_TRUE(AreaOf("gameArea").contains(AreaOf("board")));
  EXPECT_EQ(Item("table").property("name"), "tables/0_wide");
}

TEST_F(PlayScreenTest, ANewTableAndBackShowWhenTheGameIsOpenedAgain) {
  const QPoint stock = TopOf(Stack(STOCK)).toPoint();
  const QImage before = Screenshot();
  Back();
  // Both options change while the game is closed, so the screen has to pick them up on opening.
  GameOptions::tableNum = GameOptions::cardBackNum = 1;
  emit app->optionsChanged();
  app->StartPlay("Klondike");
  Settle();
  EXPECT_EQ(Item("table").property("name"), "tables/1_upright");
  // The corner pixel shows bare table, and the patch of 20 by 20 pixels below lies on the stock
  // and shows the back.
  EXPECT_NE(Screenshot().pixel(1, 1), before.pixel(1, 1));
  EXPECT_NE(Screenshot().copy({stock, QSize(20, 20)}), before.copy({stock, QSize(20, 20)}));
}

// The window's thread splits its fills across Qt's pool, and a painter there may wait for the blank card that this
// thread is drawing.
TEST_F(PlayScreenTest, CardsAreDrawnWhenQtsPoolHasASingleThread) {
  QThreadPool& pool = *QThreadPool::globalInstance();
  const int usual = pool.maxThreadCount();
  // With one thread, a painter that waits for this thread's card keeps the whole pool busy. If
  // this thread then waited for the pool, Settle would not return.
  pool.setMaxThreadCount(1);
  // A size at which no card has been drawn yet.
  Resize({731, 1013});
  Settle();
  // The limit holds for the whole process, so it is put back for the tests that follow.
  pool.setMaxThreadCount(usual);
  EXPECT_TRUE(ShowsFaceAround(TopOf(Stack(COLUMN))));
}

TEST_F(PlayScreenTest, RedoComesAndGoesWithoutMovingTheButtons) {
  const QRectF undo = AreaOf("Undo");
  Click(TopOf(Stack(STOCK)));
  EXPECT_FALSE(Shows("Redo"));
  Click("Undo");
  EXPECT_EQ(GameState::currSeq, 0);
  EXPECT_EQ(AreaOf("Undo"), undo);

  // The second tap finds the button on its way out.
  const QPointF redo = AreaOf("Redo").center() - QPointF(10, 0);
  Click(redo);
  // The first tap redoes the move and brings the number from 0 to 1. This one must neither redo
  // nor fall through to Undo, so the number stays 1.
  Click(redo);
  Settle();
  EXPECT_EQ(GameState::currSeq, 1);
  EXPECT_FALSE(Shows("Redo"));

  // A press on the bare toolbar goes to the nearest button.
  Click(redo);
  EXPECT_EQ(GameState::currSeq, 0);
}

TEST_F(PlayScreenTest, OffersToFinishADecidedGameUntilThatIsDeclined) {
  const auto decide = [this] {
    // Five cards remain, two of them clubs. The tap on the column then leaves a game that can only
    // be won.
    LeaveCardsToPlay({2, 1, 1, 1});
    Click(TopOf(Stack(COLUMN)));
    Settle();
  };
  EXPECT_FALSE(Shows("Finish"));
  decide();
  Click("Not now");
  EXPECT_FALSE(Shows("Finish") || Shows("Not now"));

  // Declining holds for the deal in which it was said; a new deal may offer again.
  app->RestartPlay(/*newDeal=*/true);
  decide();
  Click("Finish");
  Advance(Millis{1000});
  EXPECT_TRUE(GameState::IsWon());
}

TEST_F(PlayScreenTest, AHintMarksCards) {
  const size_t before = Game().Pictures().size();
  Click("Hint");
  EXPECT_GT(Game().Pictures().size(), before);
}

TEST_F(PlayScreenTest, ShowsLabelsToastsAndTheWayOnFromALostGame) {
  Game().AddScoreItem({300, 400}).score = "Lives: 0";
  Game().AddScoreItem({100, 400}, Visibility::HIDDEN).score = "Secret";
  Game().ShowToast("Game over");
  GameState::SetFinished(Outcome::LOST);
  // A tap on the bare corner moves no card, but lets the screen take up what was just added to the
  // board.
  Click(OnBoard({1, 1}));
  Settle();
  EXPECT_LT((AreaOf("Lives: 0").center() - OnBoard({300, 400})).manhattanLength(), 3);
  EXPECT_FALSE(Shows("Secret"));
  EXPECT_EQ(TextOf("toast"), "Game over");

  Click("New deal");
  EXPECT_FALSE(GameState::finished);
  Advance(Millis{4000});
  EXPECT_FALSE(Shows("toast") || Shows("Lives: 0") || Shows("New deal"));
}

TEST_F(PlayScreenTest, TheBoardAndTheCelebrationKeepToTheTableUnderTheGamesTexts) {
  for (const QSize size : {UPRIGHT, WIDE}) {
    Resize(size);
    Settle();
    Game().AddScoreItem({300, 400}).score = "Lives: 3";
    Click(OnBoard({1, 1}));
    Settle();
    const QRectF area = AreaOf("gameArea");
    EXPECT_EQ(AreaOf("celebration"), area);
    EXPECT_TRUE(Item("celebration").clip());
    const QList<QQuickItem*> layers = Item("gameArea").childItems();
    // Siblings are painted in the order of this list, so the celebration comes first and the texts
    // lie over it.
    EXPECT_LT(layers.indexOf(&Item("celebration")), layers.indexOf(Item("Lives: 3").parentItem()));
    if (size == WIDE) {
      // The gap between toolbar and table equals the margin at the right edge.
      EXPECT_EQ(area.left() - AreaOf("gameToolbar").right(), size.width() - area.right());
    }
  }
}

TEST_F(PlayScreenTest, TheClockStandsStillWhileTheWindowIsAway) {
  EXPECT_FALSE(Shows("time"));
  SetLiveTime(true);
  EXPECT_GE(AreaOf("gameArea").top(), AreaOf("time").bottom());
  Advance(Millis{2500});
  EXPECT_EQ(TextOf("time"), "Time: 0:03");

  window->showMinimized();
  // The minute away must not count: one more second after the return turns 0:03 into 0:04, not
  // 1:04.
  Advance(Millis{60'000});
  window->showNormal();
  Advance(Millis{1000});
  EXPECT_EQ(TextOf("time"), "Time: 0:04");

  Advance(Millis{1000});
  Restart("klondike");
  // The clock counts milliseconds. Four seconds and one more make 5, which must survive the
  // restart.
  EXPECT_EQ(Game().clock.GetGameTime() / 1000, 5);
}

TEST_F(PlayScreenTest, AStillTableHasNothingToDo) {
  Click(TopOf(Stack(STOCK)));
  Settle();
  // Created after Settle, so that it counts only frames drawn while nothing happens.
  const QSignalSpy frames(&*window, &QQuickWindow::frameSwapped);
  headless.Advance(Millis{1000});
  // Waits in real time, so that a frame already asked for has the chance to arrive and be counted.
  QTest::qWait(50);
  EXPECT_EQ(headless.platform.loop.NextDue(), std::nullopt);
  EXPECT_EQ(frames.count(), 0);
}

}  // namespace
}  // namespace baize
