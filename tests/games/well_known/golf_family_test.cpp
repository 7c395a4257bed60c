/*
 * Checks games in which cards are played one by one onto a waste, a rank up or down. Drops test
 * the building rules, and taps test the stock, the redeal and the win, which is read from
 * GameState after the last row.
 */
#include "support/game_test.h"

namespace baize {
namespace {

using GolfFamily = GameTest;

// Golf turns the corner, so AH goes on KS. King's Way does not, and it also wants the other
// colour: 7H goes on 6S but not on 8D.
TEST_F(GolfFamily, CardsGoOneRankUpOrDown) {
  ExpectDrops({
      {"Golf", {{0, "AH"}, {7, "KS"}}, 0, 7, ACCEPTED},
      {"Golf", {{0, "KH"}, {7, "KS"}}, 0, 7, REFUSED},
      {"Golf", {{0, "AH"}}, 0, 7, REFUSED},
      {"Pyramid Golf", {{15, "7H"}, {28, "8S"}}, 15, 28, ACCEPTED},
      {"Pyramid Golf", {{15, "7H"}, {22, "2C"}, {28, "8S"}}, 15, 28, REFUSED},
      {"All in a Row", {{1, "7H"}}, 1, 0, ACCEPTED},
      {"Eliminator", {{0, "7H"}, {1, "8S"}}, 0, 1, ACCEPTED},
      {"Eliminator", {{0, "7H"}, {6, "8S"}}, 0, 6, REFUSED},
      {"Black Hole", {{16, "KH"}, {17, "AS"}}, 16, 17, ACCEPTED},
      {"King's Way", {{0, "KH 7H"}, {8, "6S"}}, 0, 8, ACCEPTED},
      {"King's Way", {{0, "KH 7H"}, {8, "8D"}}, 0, 8, REFUSED},
      {"King's Way", {{0, "KH AH"}, {8, "KS"}}, 0, 8, REFUSED},
      {"King's Way", {{0, "KH"}, {8, "QS"}}, 0, 8, REFUSED},
  });
}

TEST_F(GolfFamily, TheStockNeedNotBeUsedUpToWin) {
  ExpectTaps({{"Golf", {{0, "7H"}, {7, "8S"}, {8, "-2C"}}, {0}, {{0, ""}}}});
  EXPECT_TRUE(GameState::IsWon());

  Position kings{{0, "KH 7H"}, {8, "8S"}, {9, "-2C"}};
  // Piles 1 to 7 hold just a king, so playing 7H from pile 0 leaves nothing but kings, and the
  // game is won with 2C still in the stock.
  for (int column = 1; column < 8; ++column) kings[column] = "KS";
  ExpectTaps({{"King's Way", kings, {0}, {{0, "KH"}}}});
  EXPECT_TRUE(GameState::IsWon());
}

// An ace reaches pile 10 from the waste, not from a column, and no other rank is taken there. With
// pile 10 empty, a tap on the used-up stock leaves the waste where it is.
TEST_F(GolfFamily, KingsWayBuysOneRedealWithAcesFromTheWaste) {
  ExpectDrops({
      {"King's Way", {{0, "KH AH"}}, 0, 10, REFUSED},
      {"King's Way", {{8, "2H"}, {10, "AS"}}, 8, 10, REFUSED},
  });
  ExpectTaps({
      {"King's Way", {{8, "2C..6C"}}, {9}, {{8, "2C..6C"}, {9, ""}}},
      {"King's Way", {{8, "2C..6C AH"}, {10, "AS"}}, {8, 9}, {{8, ""}, {9, "-3C -2C"}, {10, "AS AH"}}},
      {"King's Way", {{8, "2C..6C AH"}}, {8, 9, 9, 9}, {{8, "2C"}, {9, ""}}},
  });
}

}  // namespace
}  // namespace baize
