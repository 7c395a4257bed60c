/*
 * Checks games that store cards on holding piles: where a stored card may come from, which order
 * each foundation builds in, how the stock turns and is gathered again, and which cards a deal
 * lays out first. The first three are tables of single positions; the last repeats its deals over
 * many seeds.
 */
#include "support/game_test.h"

namespace baize {
namespace {

using HoldingGames = GameTest;

TEST_F(HoldingGames, HoldingPilesTakeOnlyTheWasteCard) {
  ExpectDrops({
      {"Sir Tommy", {{4, "9H"}, {6, "2C"}}, 4, 6, ACCEPTED},
      {"Sir Tommy", {{7, "9H"}}, 7, 6, REFUSED},
      {"Puss In Corner", {{8, "9H"}}, 8, 4, ACCEPTED},
      {"Imaginary Thirteen", {{8, "9H"}}, 8, 17, ACCEPTED},
      {"Jubilee", {{11, "9H"}}, 11, 10, REFUSED},
      {"Frog", {{8, "9H"}}, 8, 11, REFUSED},
      {"Fly", {{9, "9H"}}, 9, 11, ACCEPTED},
      {"Colorado", {{28, "9H"}}, 28, 27, ACCEPTED},
  });
}

TEST_F(HoldingGames, FoundationsKeepTheirOwnOrders) {
  // Some piles count in steps and pass the king. Calculation's pile 1 goes up by two, so after QC
  // comes 12 + 2 - 13 = 1, the ace. Imaginary Thirteen's pile 5 goes up by six, so after QC comes
  // 12 + 6 - 13 = 5.
  ExpectDrops({
      {"Sir Tommy", {{0, "AC"}, {4, "2H"}}, 4, 0, ACCEPTED},
      {"Lady Betty", {{0, "AC"}, {4, "2H"}}, 4, 0, REFUSED},
      {"Strategy", {{0, "AC"}, {6, "2C"}}, 6, 0, ACCEPTED},
      {"Strategy", {{0, "AC"}, {6, "2C"}, {5, "-9H"}}, 6, 0, REFUSED},
      {"Colors", {{4, "2H"}}, 4, 1, REFUSED},
      {"Colors", {{0, "2H"}, {4, "4D"}}, 4, 2, ACCEPTED},
      {"Colors", {{0, "2H"}, {4, "4S"}}, 4, 2, REFUSED},
      {"Colors", {{0, "2H"}, {4, "5D"}}, 4, 3, REFUSED},
      {"Colors", {{0, "2H..KH"}, {4, "AD"}}, 4, 0, ACCEPTED},
      {"Colors", {{0, "2H..KH AH"}, {4, "2D"}}, 4, 0, REFUSED},
      {"Calculation", {{1, "2D"}, {4, "3D"}}, 4, 1, REFUSED},
      {"Calculation", {{1, "2D 4C 6C 8C TC QC"}, {4, "AS"}}, 4, 1, ACCEPTED},
      {"Calculation", {{0, "AC..KC"}, {4, "AS"}}, 4, 0, REFUSED},
      {"Imaginary Thirteen", {{5, "6D QC"}, {8, "5S"}}, 8, 5, ACCEPTED},
      {"Betsy Ross", {{2, "6D"}, {8, "9S"}}, 8, 2, ACCEPTED},
      {"Betsy Ross", {{2, "6D"}, {8, "QS"}}, 8, 2, REFUSED},
      {"Jubilee", {{0, "KH AH"}, {8, "JH"}}, 8, 0, ACCEPTED},
      {"Jubilee", {{0, "KH AH"}, {8, "2H"}}, 8, 0, REFUSED},
      {"Jubilee", {{1, "KS"}, {8, "AH"}}, 8, 1, REFUSED},
      {"Colorado", {{1, "AS"}, {8, "AS"}}, 8, 0, REFUSED},
      {"Colorado", {{1, "AS..6S"}, {4, "KS..7S"}}, 1, 4, ACCEPTED},
  });
}

TEST_F(HoldingGames, StocksTurnAndRedeal) {
  // Two taps in the first two rows turn no more than one does, because the stock waits until the
  // waste is empty. A redeal waits for the waste too: with 9H still there, the stock stays empty.
  ExpectTaps({
      {"Sir Tommy", {{5, "-2C -3C"}}, {5, 5}, {{4, "3C"}}},
      {"Puss In Corner", {{9, "-2C..7C"}}, {9, 9}, {{8, "7C..4C"}, {9, "-2C -3C"}}},
      {"Puss In Corner", {{4, "2C 3C"}, {7, "9H"}}, {9}, {{9, "-3C -2C -9H"}}},
      {"Puss In Corner", {{4, "2C"}, {8, "9H"}}, {9}, {{9, ""}}},
      {"Jubilee", {{10, "2C 3C"}, {13, "9H"}}, {9}, {{9, "-9H -3C -2C"}}},
      {"Jubilee", {{10, "2C"}, {8, "9H"}}, {9}, {{9, ""}}},
      {"Betsy Ross", {{8, "2C"}}, {9, 9, 9, 9, 9}, {{8, "2C"}}},
      {"Betsy Ross", {{0, "2C..QC"}, {4, "AH"}, {8, "KS"}}, {8}, {{0, "2C..QC KS AH"}, {4, ""}}},
      {"Colorado", {{28, "AS"}, {29, "-2C -3C"}}, {29, 28}, {{0, "AS"}, {28, "3C"}, {29, "-2C"}}},
  });
}

TEST_F(HoldingGames, DealsFindTheirStartingCards) {
  // A single shuffle could put the right cards in place by luck, so the search for them is tried
  // over forty.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Deal("Frog", seed);
    EXPECT_EQ(Stack(0).TopCard().value, ACE);
    EXPECT_EQ(Stack(8).GetSize(), 13);
    EXPECT_EQ(std::ranges::count(Stack(8).Cards(), ACE, &Card::value), 0);
    Deal("Betsy Ross", seed);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Stack(i).TopCard().value, 2 * (i + 1));
      EXPECT_EQ(Stack(4 + i).TopCard().value, i + 1);
    }
  }
  Deal("Imaginary Thirteen");
  EXPECT_EQ(Cards(5), "6D");
  // The game uses two packs: one 6D opens pile 5 and the other must still be in the stock, which
  // holds 104 - 8 = 96 cards.
  EXPECT_EQ(std::ranges::count(Stack(9).Cards(), Card{Suit::DIAMOND, SIX, true}), 1);
  EXPECT_EQ(Stack(9).GetSize(), 96);
}

}  // namespace
}  // namespace baize
