/*
 * Checks the small pictures of games in the list: when they are drawn, that they are stored and
 * shown again after a restart, and that drawing them leaves a game in progress alone. Tests move
 * the clock by hand with Advance to look in between, or call Settle to let the drawing finish.
 */
#include "core/game_options.h"
#include "core/storage.h"
#include "engine/game_state.h"
#include "support/play_scene_test.h"

namespace baize {
namespace {

class ThumbnailTest : public PlaySceneTest {
 protected:
  // The result is a null image if the stored text does not decode to a PNG, which tests use as the
  // sign that no picture is there.
  static QImage Stored(const std::string& gameClass) {
    return QImage::fromData(QByteArray::fromBase64(Storage::GetString("Thumbnail" + gameClass).c_str()), "PNG");
  }

  Preferences::Values StoredWithoutThumbnails() const {
    Preferences::Values values = preferences.committed;
    // The prefix also takes out ThumbnailVersion, leaving just what drawing must not touch.
    std::erase_if(values, [](const auto& entry) { return entry.first.starts_with("Thumbnail"); });
    return values;
  }

  // Cards are the only white on a cell's table.
  bool ShowsCards(const QString& cell) {
    const QImage table = Screenshot().copy(AreaOf(cell + "/thumbnail").toRect());
    for (int pixel = 0; pixel < table.width() * table.height(); ++pixel) {
      if (table.pixelColor(pixel % table.width(), pixel / table.width()).lightness() > 230) return true;
    }
    return false;
  }
};

TEST_F(ThumbnailTest, AFirstStartDrawsTheTopGamesFirstAndALaterStartShowsThemAtOnce) {
  Start();
  // Near a corner of the cell's table, where the picture shows no card.
  const auto tableColour = [this] {
    return Screenshot().pixelColor(AreaOf("topGames/Tri Peaks/thumbnail").topLeft().toPoint() + QPoint(8, 8));
  };
  EXPECT_FALSE(ShowsCards("topGames/Tri Peaks"));
  const QColor waiting = tableColour();
  // One frame for each top game has to be enough to draw them all.
  Advance(FrameLoop::FRAME_TIME * GameListController::topGames.size());
  EXPECT_TRUE(ShowsCards("topGames/Tri Peaks"));
  // A picture not drawn yet is the table that it will show.
  EXPECT_EQ(tableColour(), waiting);
  const QImage picture = Stored("TriPeaks");
  EXPECT_EQ(picture.size(), QSize(200, 150));
  EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
  // Not yet drawn, as the top games go first.
  EXPECT_TRUE(Stored("Spider2").isNull());

  Restart();
  // No time has passed since the restart, so the picture must come from the store.
  EXPECT_TRUE(ShowsCards("topGames/Tri Peaks"));
  Settle();
  EXPECT_EQ(Stored("TriPeaks"), picture);
  EXPECT_FALSE(Stored("Spider2").isNull());
}

TEST_F(ThumbnailTest, NoneIsDrawnDuringAGameOrAScrollAndTheStoredGameStaysAsItWas) {
  StartKlondike();
  Click(TopOf(Stack(STOCK)));
  Settle();
  GameOptions::stockRight = true;
  Key(Qt::Key_Escape);
  const Preferences::Values leftBehind = StoredWithoutThumbnails();
  for (int notch = 0; notch < 3; ++notch) {
    // Turns the wheel to and fro every 50 ms, so the list never rests long enough for drawing to
    // begin.
    Wheel(AreaOf("gameList").center(), notch % 2 == 0 ? 1 : -1);
    Advance(Millis{50});
  }
  EXPECT_TRUE(Stored("Klondik1").isNull());

  Settle();
  EXPECT_FALSE(Stored("Klondik1").isNull());
  EXPECT_EQ(StoredWithoutThumbnails(), leftBehind);
  EXPECT_TRUE(GameOptions::stockRight);
  Click("topGames/Klondike");
  // The game resumes with its own deal and its one move, although others were dealt for their
  // pictures meanwhile.
  EXPECT_EQ(GameState::startSeed, 1);
  EXPECT_EQ(GameState::currSeq, 1);
}

TEST_F(ThumbnailTest, DamagedAndOutdatedPicturesAreDrawnAnew) {
  Storage::SetString("ThumbnailPyramid", "no picture");
  Start();
  Settle();
  EXPECT_TRUE(ShowsCards("topGames/Pyramid"));
  EXPECT_EQ(Storage::GetInt("ThumbnailVersion", 0), 2);

  // Without a version the stored pictures count as outdated, so the restart must discard even a
  // good one before drawing it again.
  Storage::DeleteKey("ThumbnailVersion");
  GameOptions::Flush();
  Restart();
  EXPECT_TRUE(Stored("Pyramid").isNull());
  Settle();
  EXPECT_FALSE(Stored("Pyramid").isNull());
}

}  // namespace
}  // namespace baize
