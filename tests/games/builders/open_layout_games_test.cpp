/*
 * Tests games whose cards mostly lie open and whose main event is a redeal that gathers, shifts or
 * shuffles the piles. Most tests set up a small board, tap the redeal pile and compare the exact
 * order, or just the sizes where chance decides. Where a redeal is limited or refused, the test
 * taps once more than the game allows. Deals are checked as they come for kings moved to the
 * bottom.
 */
#include <algorithm>

#include "support/game_test.h"

namespace baize {
namespace {

using OpenLayoutGames = GameTest;

// In Shamrocks a third card fits and a fourth does not. A king goes on an ace in Box Kite and, in
// suit, in Crescent. Martha moves two cards onto a nine but not into a space, and Six By Six moves
// two together when they share a suit. Four Leaf Clovers starts a new suit on a complete one.
TEST_F(OpenLayoutGames, PilesHaveTheirOwnRules) {
  ExpectDrops({
      {"Shamrocks", {{4, "2C 8H"}, {5, "7S"}}, 5, 4, ACCEPTED},
      {"Shamrocks", {{4, "2C 3C 8H"}, {5, "7S"}}, 5, 4, REFUSED},
      {"Shamrocks", {{4, "AH"}, {5, "KS"}}, 5, 4, REFUSED},
      {"Kings", {{8, "AH"}, {9, "KS"}}, 9, 8, REFUSED},
      {"Box Kite", {{8, "AH"}, {19, "KS"}}, 19, 8, ACCEPTED},
      {"Crescent", {{8, "AH"}, {9, "KS"}}, 9, 8, REFUSED},
      {"Crescent", {{8, "AS"}, {9, "KS"}}, 9, 8, ACCEPTED},
      {"Martha", {{4, "2C 8H 7S"}}, 4, 5, REFUSED, 2},
      {"Martha", {{4, "2C 8H 7S"}, {5, "9C"}}, 4, 5, ACCEPTED, 2},
      {"Six By Six", {{4, "9C 8C"}, {5, "TH"}}, 4, 5, ACCEPTED, 2},
      {"Six By Six", {{4, "9C 8H"}, {5, "TH"}}, 4, 5, REFUSED, 2},
      {"Chessboard", {{2, "9H"}, {4, "9S"}}, 4, 0, ACCEPTED},
      {"Chessboard", {{2, "9H"}, {4, "AS"}}, 4, 0, REFUSED},
      {"House on the Hill", {{4, "KH"}, {8, "KH"}}, 8, 5, REFUSED},
      {"Four Leaf Clovers", {{0, "AH..KH"}, {1, "AS"}}, 1, 0, ACCEPTED},
      {"Four Leaf Clovers", {{0, "AH..KH"}, {1, "QS"}}, 1, 0, REFUSED},
  });
}

TEST_F(OpenLayoutGames, StHelenaKeepsTheRowsApartUntilTheFirstRedeal) {
  ExpectDrops({
      {"St. Helena", {{0, "AH"}, {8, "2H"}}, 8, 0, REFUSED},
      {"St. Helena", {{0, "AH"}, {12, "2H"}}, 12, 0, ACCEPTED},
      {"St. Helena", {{7, "KS"}, {15, "QS"}}, 15, 7, REFUSED},
      {"St. Helena", {{7, "KS"}, {16, "QS"}}, 16, 7, ACCEPTED},
  });
  // Works on the St. Helena board that the last row above left behind. The redeal begins at pile
  // 9, so the lone two lands there, in the row that was barred from foundation 0 before.
  Arrange({{0, "AH"}, {8, "2H"}});
  ASSERT_TRUE(Tap(20));
  EXPECT_TRUE(Drag(9, 0));
}

// In St. Helena the twelve clubs go to piles 9 to 19 and then 8, and the five follows on 9.
// Crescent moves the bottom card of each pile to its top, and the open game does so three times
// before the fourth tap is refused. Usk's rows get shorter, ten cards and then nine, so the
// twentieth card starts a third row on pile 4.
TEST_F(OpenLayoutGames, UnshuffledRedealsKeepTheirOrder) {
  ExpectTaps({
      {"St. Helena", {{8, "2C..KC"}, {19, "5H"}}, {20}, {{8, "KC"}, {9, "2C 5H"}, {10, "3C"}, {19, "QC"}}},
      {"Crescent", {{8, "2C 3C 4C"}, {9, "5H"}}, {24}, {{8, "3C 4C 2C"}, {9, "5H"}}},
      {"Open Crescent", {{23, "2C..6C"}}, {24, 24, 24, 24}, {{23, "5C 6C 2C..4C"}}},
      {"Usk", {{4, "2C..KC"}, {13, "2H..9H"}}, {14, 14}, {{4, "2C QC 9H"}, {5, "3C KC"}, {12, "TC 8H"}, {13, "JC"}}},
      {"Six By Six", {{4, "2C 9H"}, {5, "5S"}}, {10}, {{4, ""}, {5, "5S"}, {10, "-9H -2C"}}},
  });
}

TEST_F(OpenLayoutGames, CruelClosesUpWheneverThatChangesSomething) {
  Deal("Mean Deal");
  // The fresh deal has no gaps, so closing up would change nothing and the tap is refused.
  EXPECT_FALSE(Tap(4));
  Arrange({{0, "AS"}, {5, "2C..6C"}, {7, "9H 8H 2S"}});
  ASSERT_TRUE(Drag(7, 0));
  // The cards are gathered in pile order and laid out again in fours: 2C to 5C stay on pile 5, and
  // 6C moves up to join the hearts.
  ASSERT_TRUE(Tap(4));
  EXPECT_EQ(Cards(5), "2C 3C 4C 5C");
  EXPECT_EQ(Cards(6), "6C 9H 8H");
  EXPECT_EQ(Stack(4).dealCount, 0) << "it costs no points";
  EXPECT_FALSE(Tap(4));
}

TEST_F(OpenLayoutGames, PerseveranceClosesUpOnlyTwice) {
  Deal("Perseverance");
  Arrange({{0, "AS"}, {4, "9H 9C 9D 2S"}, {5, "3S 8H 8C 6D"}, {6, "7D 7C"}});
  ASSERT_TRUE(Drag(4, 0));
  // Closing up lays 9H 9C 9D 3S on pile 4, which brings the three to the top for the next drag.
  EXPECT_TRUE(Tap(16));
  ASSERT_TRUE(Drag(4, 0));
  EXPECT_TRUE(Tap(16));
  // The new cards leave a gap after the drag, so the last tap is refused for the limit and not for
  // want of a change.
  Set(4, "9H 4S");
  ASSERT_TRUE(Drag(4, 0));
  EXPECT_FALSE(Tap(16));
}

TEST_F(OpenLayoutGames, ShufflesDealThreeToAFanAndRunOut) {
  Deal("Trefoil");
  Arrange({{9, "2C..6C"}, {20, "2H 3H"}});
  for (int shuffle = 0; shuffle < 3; ++shuffle) EXPECT_TRUE(Tap(4));
  EXPECT_FALSE(Tap(4));
  // Seven cards make two fans of three and one of a single card. Their order is random, so the
  // sizes are what can be checked.
  EXPECT_EQ(Game().Stacks({5, 6}).CountCards(), 6);
  EXPECT_EQ(Stack(7).GetSize(), 1);
}

TEST_F(OpenLayoutGames, IntelligenceShufflesItsStockInAndRefillsFromIt) {
  Deal("Intelligence");
  const std::string stockBefore = Cards(8);
  ASSERT_TRUE(Tap(8));
  EXPECT_EQ(Stack(8).GetSize(), 42);
  EXPECT_NE(Cards(8), stockBefore);
  Arrange({{0, "AH"}, {8, "-2C..6C"}, {9, "2H"}});
  ASSERT_TRUE(Drag(9, 0));
  // The empty pile takes three cards from the top of the stock in their old order, and the next
  // empty pile takes the two that remain.
  EXPECT_EQ(Cards(9), "4C 5C 6C");
  EXPECT_EQ(Cards(10), "2C 3C");
}

TEST_F(OpenLayoutGames, SomeDealsBuryTheKings) {
  for (const char* game : {"Shamrocks", "Baker's Dozen", "Good Measure", "Perseverance"}) {
    Deal(game);
    // The count shows that no card was lost or doubled while the kings were moved.
    EXPECT_EQ(Game().Stacks().CountCards(), PACK_SIZE) << game;
    for (const Pile& pile : Game().Stacks()) {
      // Partitioned means that no king lies above another card of its pile.
      EXPECT_TRUE(std::ranges::is_partitioned(pile.Cards(), [](Card card) { return card.value == KING; })) << game;
    }
  }
}

TEST_F(OpenLayoutGames, FourLeafCloversCompletesOnlyItsLastRound) {
  Deal("Four Leaf Clovers");
  Arrange({{0, "AC..KC AD..KD AH..QH"}, {1, "KS..AS"}, {2, "KH"}});
  EXPECT_FALSE(Game().CanAutoComplete());
  // The king completes the third suit. From then on a single suit is left, and its cards already
  // lie in playing order on pile 1.
  ASSERT_TRUE(Drag(2, 0));
  EXPECT_TRUE(Game().CanAutoComplete());
}

}  // namespace
}  // namespace baize
