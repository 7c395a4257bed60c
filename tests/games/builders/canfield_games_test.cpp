/*
 * Compares the rules of Canfield and its relatives through small boards that hold just the cards a
 * rule needs. A drop row gives the game, its piles, the source, the target, the verdict and, where
 * more than one card moves, their number. A tap row gives the piles to tap and what must lie where
 * afterwards. Rows for one game often differ in a single card or pile, so the pair pins down one
 * condition.
 */
#include "support/game_test.h"

namespace baize {
namespace {

using CanfieldGames = GameTest;

// Round the corner means that a king goes on an ace, as in 3H 2S AH KC. Demon Thieves has two
// kinds of working pile: 14 builds in alternating colours and 15 does not, yet a run from 14 may
// move to the empty 15. In Eagle Wing a third card is accepted, but two cards that would make four
// are refused.
TEST_F(CanfieldGames, WorkingPilesBuildRoundTheCorner) {
  ExpectDrops({
      {"Canfield", {{7, "3H"}, {8, "2S AH KC"}}, 8, 7, ACCEPTED, 3},
      {"Canfield", {{7, "3H"}, {8, "2S AC"}}, 8, 7, REFUSED, 2},
      {"Chameleon", {{7, "6H"}, {8, "5D"}}, 8, 7, REFUSED},
      {"Chameleon3", {{7, "6H"}, {8, "5D"}}, 8, 7, ACCEPTED},
      {"Storehouse", {{7, "AH"}, {8, "KH QH"}}, 8, 7, ACCEPTED, 2},
      {"Acme", {{7, "AH"}, {8, "KH"}}, 8, 7, REFUSED},
      {"Demon Thieves", {{14, "8S"}, {8, "7H"}}, 8, 14, ACCEPTED},
      {"Demon Thieves", {{15, "8S"}, {8, "7H"}}, 8, 15, REFUSED},
      {"Demon Thieves", {{14, "8S 7H"}}, 14, 15, ACCEPTED, 2},
      {"Demon Thieves", {{15, "8S 7H"}}, 15, 14, REFUSED, 2},
      {"Florentine", {{7, "AH"}, {4, "KH"}}, 4, 7, ACCEPTED},
      {"Florentine", {{6, "AH"}, {4, "KH"}}, 4, 6, REFUSED},
      {"Four Seasons", {{8, "AH"}, {4, "KH"}}, 4, 8, ACCEPTED},
      {"Eagle Wing", {{5, "9H 8H"}, {6, "7H"}}, 6, 5, ACCEPTED},
      {"Eagle Wing", {{5, "9H 8H"}, {6, "7H 6H"}}, 6, 5, REFUSED, 2},
  });
}

// The card stays the same while its source changes. Terrace lets pile 10 build on the six but not
// fill a space, whereas Falling Star refuses even the build. In Gate a card in pile 14 keeps pile
// 12 out of the space, and one in pile 15 does not.
TEST_F(CanfieldGames, SomePilesMindWhereACardComesFrom) {
  ExpectDrops({
      {"Canfield", {{4, "5H"}}, 4, 7, ACCEPTED},
      {"Canfield", {{6, "5H"}}, 6, 7, ACCEPTED},
      {"Canfield", {{8, "9C 5H"}}, 8, 7, REFUSED},
      {"American Toad", {{8, "5H"}}, 8, 11, ACCEPTED},
      {"American Toad", {{12, "9C 5H"}}, 12, 11, REFUSED},
      {"Falling Star", {{10, "5H"}, {11, "6S"}}, 10, 11, REFUSED},
      {"Terrace", {{10, "5H"}, {11, "6S"}}, 10, 11, ACCEPTED},
      {"Terrace", {{10, "5H"}}, 10, 11, REFUSED},
      {"Plot", {{8, "5H"}, {11, "6S"}}, 8, 11, REFUSED},
      {"Plot", {{12, "5H"}}, 12, 11, REFUSED},
      {"Plot", {{9, "5H"}}, 9, 11, ACCEPTED},
      {"Gate", {{12, "5H"}, {14, "9C"}}, 12, 16, REFUSED},
      {"Gate", {{12, "5H"}, {15, "9C"}}, 12, 16, ACCEPTED},
      {"Gate", {{15, "9C"}}, 15, 16, ACCEPTED},
  });
}

// The first foundation's bottom card sets the rank for the others, and building goes on from king
// to ace. Plot opens a second foundation once the first has 13 cards: 2H..KH is one short, and the
// ace completes it. Cone goes round twice on one foundation, so it takes a second ace after 13
// cards and none after 26.
TEST_F(CanfieldGames, FoundationsShareAStartRank) {
  ExpectDrops({
      {"Canfield", {{0, "QH"}, {4, "QS"}}, 4, 1, ACCEPTED},
      {"Canfield", {{0, "QH"}, {4, "AS"}}, 4, 1, REFUSED},
      {"Canfield", {{0, "QH KH"}, {4, "AH"}}, 4, 0, ACCEPTED},
      {"American Toad", {{0, "2H..KH AH"}, {9, "2H"}}, 9, 0, REFUSED},
      {"Storehouse", {{4, "2H"}}, 4, 0, REFUSED},
      {"Terrace", {{8, "9H"}}, 8, 1, REFUSED},
      {"Terrace", {{8, "9H"}}, 8, 0, ACCEPTED},
      {"Terrace", {{0, "KH"}, {8, "AS"}}, 8, 0, ACCEPTED},
      {"Terrace", {{0, "KH"}, {8, "AH"}}, 8, 0, REFUSED},
      {"Plot", {{0, "2H..KH"}, {9, "2S"}}, 9, 1, REFUSED},
      {"Plot", {{0, "2H..KH AC"}, {9, "2S"}}, 9, 1, ACCEPTED},
      {"Duchess", {{2, "9H"}, {4, "8S"}}, 4, 0, REFUSED},
      {"Duchess", {{2, "9H"}, {4, "9S"}}, 4, 0, ACCEPTED},
      {"Cone", {{0, "AH..KH"}, {4, "AH"}}, 4, 0, ACCEPTED},
      {"Cone", {{0, "AH..KH"}, {4, "AH"}}, 4, 1, REFUSED},
      {"Cone", {{0, "AH..KH AH..KH"}, {4, "AH"}}, 4, 0, REFUSED},
  });
}

TEST_F(CanfieldGames, DuchessForgetsAStartRankThatIsTakenBack) {
  Deal("Duchess");
  Arrange({{4, "2C 9H"}});
  ASSERT_TRUE(Drag(4, 2));
  EXPECT_EQ(Stack(0).baseNum, RankSlot(NINE));
  // Taking the nine back empties the foundations, so the rank it had set must be free to choose
  // again.
  ASSERT_TRUE(Drag(2, 6));
  EXPECT_EQ(Stack(0).baseNum, Slot::FOUNDATION);
}

// Canfield's first tap turns the waste over and the next deals it again, so after seven taps the
// cards are back in the stock. Five taps would do the same in Chameleon, but its card ends on the
// waste because the redeals have run out. Agnes Bernauer deals seven of its nine cards to piles 11
// to 17 and lays the last two open on 18 and 19. In Cone the last card turns face up on the stock
// itself.
TEST_F(CanfieldGames, StocksDealAndSpacesRefill) {
  ExpectTaps({
      {"Canfield", {{4, "2C 3C"}}, {5, 5, 5, 5, 5, 5, 5}, {{5, "-3C -2C"}}},
      {"Chameleon", {{4, "2C"}}, {5, 5, 5, 5, 5}, {{4, "2C"}}},
      {"Chameleon3", {{4, "2C"}}, {5}, {{4, "2C"}}},
      {"Falling Star", {{9, "-2C -3C -4C"}}, {9}, {{11, "4C"}, {12, "3C"}, {13, "2C"}, {14, ""}}},
      {"Eagle Wing", {{4, "2C 3C"}, {14, "-9H"}}, {14}, {{5, "3C"}, {6, "2C"}, {7, ""}, {13, "9H"}}},
      {"Agnes Bernauer", {{20, "-2C..TC"}}, {20}, {{11, "TC"}, {17, "4C"}, {18, "3C"}, {19, "2C"}, {20, ""}}},
      {"Cone", {{14, "-2C..QC"}}, {14, 14}, {{4, "QC"}, {10, "6C"}, {11, "5C"}, {13, "3C"}, {14, "2C"}}},
  });
}

// The open leftovers from those deals count as playable cards, but a stock card that is still face
// down does not.
TEST_F(CanfieldGames, TheLastStockCardsCanBePlayed) {
  ExpectDrops({
      {"Agnes Bernauer", {{18, "5H"}}, 18, 4, ACCEPTED},
      {"Agnes Bernauer", {{19, "5H"}}, 19, 4, ACCEPTED},
      {"Cone", {{14, "5H"}}, 14, 4, ACCEPTED},
      {"Cone", {{14, "-5H"}}, 14, 4, REFUSED},
  });
}

}  // namespace
}  // namespace baize
