/*
 * Checks games whose foundations, piles or stocks follow rules of their own, often with one half
 * of the foundations building up and the other down. Tables of drops and taps cover the single
 * rules. Longer tests follow a deal through several moves, where an early move settles what later
 * ones may do, or tap a stock until it refuses.
 */
#include "support/game_test.h"

namespace baize {
namespace {

using TwoWayGames = GameTest;

// Little Spider shows how one start settles another: with AH on pile 0, pile 1 refuses a second
// ace and the red KD but takes the black KS. Grandmother's piles turn the corner, so KH goes on AH
// in pile 0 and AH on KH in pile 4, until thirteen cards are there.
TEST_F(TwoWayGames, FoundationsStartAndBuildTheirOwnWay) {
  ExpectDrops({
      {"Twenty", {{0, "AH"}, {8, "AH"}}, 8, 1, REFUSED},
      {"Twenty", {{0, "AH"}, {8, "AS"}}, 8, 1, ACCEPTED},
      {"Twenty", {{4, "KH"}, {8, "QH"}}, 8, 4, ACCEPTED},
      {"Patriarchs", {{0, "AH"}, {4, "KH..2H"}}, 0, 4, REFUSED},
      {"Patriarchs", {{0, "AH 2H"}, {4, "KH..3H"}}, 0, 4, ACCEPTED},
      {"Grandmother", {{0, "AH"}, {8, "KH"}}, 8, 0, ACCEPTED},
      {"Grandmother", {{4, "KH"}, {8, "AH"}}, 8, 4, ACCEPTED},
      {"Grandmother", {{4, "KH"}, {8, "QH"}}, 8, 4, REFUSED},
      {"Grandmother", {{4, "AH..KH"}, {8, "AH"}}, 8, 4, REFUSED},
      {"Little Billee", {{0, "AH AH"}}, 0, 1, REFUSED},
      {"Little Billee", {{0, "AH"}}, 0, 1, ACCEPTED},
      {"Royal Rendezvous", {{4, "-AH"}, {14, "3H"}}, 14, 4, ACCEPTED},
      {"Royal Rendezvous", {{8, "QH"}, {14, "AH"}}, 14, 8, REFUSED},
      {"Royal Rendezvous", {{14, "3H"}}, 14, 4, REFUSED},
      {"Idle Aces", {{0, "2C"}, {12, "3H"}}, 12, 0, ACCEPTED},
      {"Idle Aces", {{4, "KC..2C"}, {8, "AH"}}, 8, 4, ACCEPTED},
      {"Little Spider", {{0, "AH"}, {4, "AC"}}, 4, 1, REFUSED},
      {"Little Spider", {{0, "AH"}, {4, "KD"}}, 4, 1, REFUSED},
      {"Little Spider", {{0, "AH"}, {4, "KS"}}, 4, 1, ACCEPTED},
      {"Little Spider", {{4, "QS"}}, 4, 1, REFUSED},
  });
}

// KH on pile 0 makes king the start rank of the first half, so the second half starts with the
// next rank, which is the ace round the corner. The two refused drags leave their cards in place,
// and the same cards are then accepted by the other half.
TEST_F(TwoWayGames, GrandmotherStartsHerSecondHalfARankHigher) {
  Deal("Grandmother");
  Arrange({{0, "KH"}, {8, "AS"}, {9, "KS"}, {10, "QH"}});
  ASSERT_TRUE(Drag(10, 0));
  EXPECT_FALSE(Drag(8, 1));
  EXPECT_FALSE(Drag(9, 4));
  EXPECT_TRUE(Drag(8, 4));
  EXPECT_TRUE(Drag(9, 1));
}

// Several rows come in pairs that differ in one pile only. In Little Spider KS may go to pile 5
// once pile 12 is empty, and in Zodiac 6H takes 5H from pile 10 but not from pile 18.
TEST_F(TwoWayGames, PilesAreLockedOrChoosyAboutTheSource) {
  ExpectDrops({
      {"Grandfather", {{8, "5C"}, {28, "9H"}}, 28, 8, ACCEPTED},
      {"Grandfather", {{8, "5C 2D"}, {28, "9H"}}, 28, 8, REFUSED},
      {"Grandfather", {{8, "5C"}, {9, "9H"}}, 9, 8, REFUSED},
      {"Sly Fox", {{0, "AC"}, {8, "2C"}, {28, "9H"}}, 8, 0, REFUSED},
      {"Sly Fox", {{0, "AC"}, {8, "2C"}}, 8, 0, ACCEPTED},
      {"Algerian", {{8, "KC"}, {16, "AC"}}, 16, 8, ACCEPTED},
      {"Algerian", {{8, "KC"}, {16, "QS"}}, 16, 8, REFUSED},
      {"Alhambra", {{16, "KC"}, {8, "AH"}}, 8, 16, ACCEPTED},
      {"Alhambra", {{8, "AH"}}, 8, 16, REFUSED},
      {"Zodiac", {{10, "AH"}, {9, "-5C"}}, 10, 0, REFUSED},
      {"Zodiac", {{18, "AH"}}, 18, 0, ACCEPTED},
      {"Zodiac", {{18, "5H"}, {19, "6H"}}, 18, 19, REFUSED},
      {"Zodiac", {{10, "5H"}, {19, "6H"}}, 10, 19, ACCEPTED},
      {"Zodiac", {{10, "5H"}}, 10, 11, REFUSED},
      {"Little Spider", {{4, "KS"}, {5, "AH"}, {12, "-5C"}}, 4, 5, REFUSED},
      {"Little Spider", {{4, "KS"}, {5, "AH"}}, 4, 5, ACCEPTED},
      {"Great Wheel", {{17, "5S"}, {18, "6S"}, {26, "-5C"}}, 17, 18, REFUSED},
  });
}

// Algerian deals by what is left: from thirteen cards twelve go in twos to piles 16 to 21, but
// eight cards go singly to piles 8 to 15. In Capricious a card that fits a foundation uses up no
// column: AH goes to pile 0, 5C to pile 8, 2H to pile 0, and then the second AH to pile 9.
TEST_F(TwoWayGames, StocksDealInTheirOwnWay) {
  ExpectTaps({
      {"Algerian", {{22, "-AC..KC"}}, {22}, {{16, "QC KC"}, {21, "2C 3C"}, {22, "-AC"}}},
      {"Algerian", {{22, "-AC..8C"}}, {22}, {{8, "8C"}, {15, "AC"}, {16, ""}}},
      {"Heads and Tails", {{8, "5C"}, {31, "9H"}}, {31}, {{9, "9H"}, {31, ""}}},
      {"Cicely", {{8, "9H"}, {24, "-AC..6C"}}, {24}, {{8, "9H 6C..3C"}, {9, "2C AC"}}},
      {"Nivernaise", {{8, "2C..6C"}, {9, "9H"}}, {22}, {{8, "2C..5C"}, {9, "6C 9H"}}},
      {"Capricious", {{20, "-9S -AH -2H -5C -AH"}}, {20}, {{0, "AH 2H"}, {8, "5C"}, {9, "AH"}, {10, "9S"}}},
      {"Capricious", {{0, "-QH"}, {20, "-QS -KS -KH"}}, {20}, {{0, "-QH KH"}, {4, "KS QS"}}},
      {"Capricious", {{8, "5C 7D"}, {9, "9S"}}, {20}, {{8, ""}, {20, "-9S -7D -5C"}}},
      {"Sly Fox", {{29, "-2C..8C"}}, {29}, {{8, ""}, {28, "8C..2C"}}},
      {"Great Wheel", {{25, "9H"}, {26, "-4C..9C"}}, {26}, {{17, "9C 9H 8C 7C"}, {18, "6C..4C"}}},
  });
}

TEST_F(TwoWayGames, RedealsRunOut) {
  const struct {
    const char* game;
    Position position;
    int stock;
    int touches;
  } cases[] = {
      {"Nivernaise", {{14, "5C"}}, 22, 2}, {"Little Billee", {{8, "5C"}}, 40, 2}, {"Capricious", {{8, "5C"}}, 20, 4},
      {"Heap", {{13, "5C"}}, 36, 1},       {"Idle Aces", {{12, "5C"}}, 13, 2},    {"Contradance", {{16, "5C"}}, 17, 4},
      {"Windmill", {{13, "5C"}}, 14, 0},
  };
  for (const auto& [game, position, stock, touches] : cases) {
    Deal(game);
    Arrange(position);
    // Taps once more than the game allows, and that last tap must fail. For Windmill, with 0, the
    // very first tap is refused.
    for (int touch = 0; touch <= touches; ++touch) EXPECT_EQ(Tap(stock), touch < touches) << game << ' ' << touch;
  }
}

// Tries thirty deals, since a single one could show an ace or king by luck. No suit letter is A or
// K, so the search can match ranks only.
TEST_F(TwoWayGames, NivernaiseAlwaysShowsAnAceOrAKingInACell) {
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    Deal("Nivernaise", seed);
    std::string cells;
    for (int cell = 14; cell <= 21; ++cell) cells += Cards(cell);
    EXPECT_NE(cells.find_first_of("AK"), std::string::npos) << cells;
  }
}

}  // namespace
}  // namespace baize
