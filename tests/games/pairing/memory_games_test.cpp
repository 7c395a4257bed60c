/*
 * Checks how the memory games remove a pair, count lives and end. The constructor gives each test
 * a Small Memory board whose piles 0 and 1 match and whose pile 2 does not, so tapping 0 and 2
 * costs a life.
 */
#include "core/storage.h"
#include "support/game_test.h"

namespace baize {
namespace {

class MemoryGames : public GameTest {
 protected:
  MemoryGames() {
    Deal("Small Memory");
    Set(0, "-5H");
    Set(1, "-5H");
    Set(2, "-9H");
  }

  std::string Lives() const { return Game().scoreItems[0].score; }
};

TEST_F(MemoryGames, APairLeavesButShowsForAMoment) {
  Tap(0);
  EXPECT_TRUE(Tap(1));
  EXPECT_EQ(Cards(0) + Cards(1), "");
  EXPECT_FALSE(Game().CanUndo());
  headless.Advance(Millis(600));
  EXPECT_EQ(Stack(0).coverCard, (Card{Suit::HEART, FIVE}));
  // The pair shows for more than 600 and at most 800 milliseconds.
  headless.Advance(Millis(200));
  EXPECT_FALSE(Stack(0).coverCard);
}

TEST_F(MemoryGames, OnlyANewDealGivesALostLifeBack) {
  Tap(0);
  EXPECT_FALSE(Tap(2));
  EXPECT_EQ(Cards(0) + Cards(2), "-5H-9H");
  // Previewing another game must not disturb the count, which restarts at 15 - 1 = 14.
  CardGame::DealPreview("Memory");
  screen.RestartGame(GameController::Restart::SAME_DEAL);
  EXPECT_EQ(Lives(), "Lives: 14");
  Deal("Memory");
  EXPECT_EQ(Lives(), "Lives: 30");
}

TEST_F(MemoryGames, TheLastLifeEndsTheGame) {
  for (int life = 15; life > 0; --life) {
    EXPECT_FALSE(GameState::finished);
    Tap(0);
    Tap(2);
  }
  EXPECT_TRUE(GameState::finished);
  EXPECT_FALSE(GameState::IsWon());
  EXPECT_EQ(Cards(2), "9H");
  EXPECT_EQ(Stack(0).markNum, Mark::LOST);
  EXPECT_TRUE(Game().scoreItems[0].highlight);
  EXPECT_EQ(Storage::GetInt("lifePoints", -1), 0);
}

}  // namespace
}  // namespace baize
