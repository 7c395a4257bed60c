/*
 * Sets up small positions of named patience games and checks how they answer a drop or a tap. The
 * larger part is tables: a drop row names the game, the cards by pile number, the source pile, the
 * target pile and the answer, and a tap row names the piles to touch and the cards that must then
 * lie there. Tests that need more than a table deal a game, arrange it and read its state
 * themselves.
 */
#include "support/game_test.h"

namespace baize {
namespace {

using ThievesGames = GameTest;

TEST_F(ThievesGames, WorkingPilesHaveTheirOwnOrders) {
  // The number that ends some rows is the length of the run lifted from the source pile. British
  // Square shows a direction set by the cards already there: 7H 8H takes 9H, while 7H 6H refuses
  // 7H. Following asks for a cycle of suits, so 8H takes 7C 6D 5S 4H but refuses 7C 6H.
  ExpectDrops({
      {"Forty Thieves", {{10, "TH"}, {11, "9H 8H"}}, 11, 10, REFUSED, 2},
      {"Josephine", {{10, "TH"}, {11, "9H 8H"}}, 11, 10, ACCEPTED, 2},
      {"Deuces", {{10, "3S"}, {11, "2S AS KS"}}, 11, 10, ACCEPTED, 3},
      {"Reversi", {{10, "4C"}, {11, "5C..7C"}}, 11, 10, ACCEPTED, 3},
      {"Reversi", {{10, "4C"}, {11, "5C 6S"}}, 11, 10, REFUSED, 2},
      {"Following", {{6, "8H"}, {7, "7C 6D 5S 4H"}}, 7, 6, ACCEPTED, 4},
      {"Following", {{6, "8H"}, {7, "7C 6H"}}, 7, 6, REFUSED, 2},
      {"Following", {{6, "7C"}, {7, "6H"}}, 7, 6, REFUSED},
      {"British Square", {{6, "7H"}, {4, "6H"}}, 4, 6, ACCEPTED},
      {"British Square", {{6, "7H 8H"}, {4, "9H"}}, 4, 6, ACCEPTED},
      {"British Square", {{6, "7H 8H"}, {4, "7H"}}, 4, 6, REFUSED},
      {"British Square", {{6, "7H 6H"}, {4, "7H"}}, 4, 6, REFUSED},
      {"Solid Square", {{4, "7H 8H"}, {20, "7H"}}, 20, 4, ACCEPTED},
  });
}

TEST_F(ThievesGames, FoundationsHaveTheirOwnOrders) {
  // In British Square a pile turns round at its king: AH..KH refuses QH until a second KH lies on
  // it. The rows with a second ace of hearts aim at an empty pile 1, which refuses it while pile 0
  // holds the first.
  ExpectDrops({
      {"Red and Black", {{0, "AC"}, {8, "2H"}}, 8, 0, ACCEPTED},
      {"Red and Black", {{0, "AC"}, {8, "2C"}}, 8, 0, REFUSED},
      {"Square", {{20, "AC"}}, 20, 0, REFUSED},
      {"Square", {{20, "2C"}}, 20, 0, ACCEPTED},
      {"Deuces", {{0, "2C..KC"}, {8, "AC"}}, 8, 0, ACCEPTED},
      {"Deuces", {{0, "2C..KC AC"}, {8, "2C"}}, 8, 0, REFUSED},
      {"Following", {{0, "AC"}, {4, "2D"}}, 4, 0, ACCEPTED},
      {"Following", {{0, "AC"}, {4, "2C"}}, 4, 0, REFUSED},
      {"Wheatsheaf", {{0, "AH"}, {8, "AH"}}, 8, 1, REFUSED},
      {"Wheatsheaf", {{4, "KH..2H"}, {0, "AH"}, {8, "AH"}}, 8, 4, ACCEPTED},
      {"British Square", {{0, "AH..KH"}, {4, "KH"}}, 4, 0, ACCEPTED},
      {"British Square", {{0, "AH..KH"}, {4, "QH"}}, 4, 0, REFUSED},
      {"British Square", {{0, "AH..KH KH"}, {4, "QH"}}, 4, 0, ACCEPTED},
      {"British Square", {{0, "AH 2H"}, {4, "AH"}}, 4, 1, REFUSED},
  });
}

TEST_F(ThievesGames, SpacesAndGuardedPilesRefuse) {
  // A card on the guarding pile blocks the one behind it: in Princess Patience 21 blocks 19 and 22
  // blocks 24, while cards on other neighbours do not matter. The queen rows show that the source
  // counts too, since pile 18 takes QH from 8 but not from 13.
  ExpectDrops({
      {"Courtyard", {{9, "2C 5H"}}, 9, 8, REFUSED},
      {"Follow the King", {{11, "2C 5H"}}, 11, 10, REFUSED},
      {"Follow the King", {{8, "5H"}}, 8, 10, ACCEPTED},
      {"Backbone", {{18, "AH"}, {20, "5C"}}, 18, 0, REFUSED},
      {"Backbone", {{18, "AH"}}, 18, 0, ACCEPTED},
      {"Princess Patience", {{19, "AH"}, {21, "5C"}}, 19, 0, REFUSED},
      {"Princess Patience", {{19, "AH"}, {18, "5C"}, {22, "5D"}}, 19, 0, ACCEPTED},
      {"Princess Patience", {{24, "AH"}, {22, "5C"}}, 24, 0, REFUSED},
      {"Princess Patience", {{24, "AH"}, {21, "5C"}, {25, "5D"}}, 24, 0, ACCEPTED},
      {"Princess Patience", {{13, "KH"}}, 13, 18, ACCEPTED},
      {"Princess Patience", {{13, "QH"}}, 13, 18, REFUSED},
      {"Princess Patience", {{8, "QH"}}, 8, 18, ACCEPTED},
  });
}

TEST_F(ThievesGames, EightByEightTurnsFewerCardsInEachPass) {
  // The last three rows start with an empty stock. From a waste of 3C 2C four taps leave just 3C
  // turned, and six bring both cards back.
  ExpectTaps({
      {"Eight By Eight", {{9, "-2C..6C"}}, {9, 9}, {{8, "6C..3C"}, {9, "-2C"}}},
      {"Eight By Eight", {{8, "6C..2C"}}, {9, 9}, {{8, "6C 5C"}}},
      {"Eight By Eight", {{8, "3C 2C"}}, {9, 9, 9, 9}, {{8, "3C"}}},
      {"Eight By Eight", {{8, "3C 2C"}}, {9, 9, 9, 9, 9, 9}, {{8, "3C 2C"}, {9, ""}}},
  });
}

TEST_F(ThievesGames, EightByEightTurnsNothingBeyondItsThirdPass) {
  Deal("Eight By Eight");
  Arrange({{9, "-2C -3C"}});
  // The count is set by hand, which saves playing through the passes before it.
  Stack(9).dealCount = 3;
  // The tap answers true though no card turns, so the cards have to be compared as well.
  EXPECT_TRUE(Tap(9));
  EXPECT_EQ(Cards(9), "-2C -3C");
}

TEST_F(ThievesGames, SomeGamesRefillOnlyAfterAMove) {
  // In Fortunes Favor a tap on the stock leaves the empty pile 6 alone, but once AS has left pile
  // 6 the waste card 9H fills it, and the stock's 2C fills pile 7.
  ExpectTaps({
      {"Courtyard", {{21, "-2C -3C"}}, {21}, {{8, "3C"}, {9, "2C"}}},
      {"Fortunes Favor", {{5, "-2C -3C"}}, {5}, {{4, "3C"}, {6, ""}}},
      {"Fortunes Favor", {{4, "9H"}, {5, "-2C"}, {6, "AS"}}, {6}, {{0, "AS"}, {6, "9H"}, {7, "2C"}}},
      {"Blockade", {{20, "-2C"}, {8, "AS"}}, {8}, {{0, "AS"}, {8, "2C"}}},
  });
}

TEST_F(ThievesGames, DieppePlaysToTheFoundationsAsItDeals) {
  for (const int seed : {1, 2, 3}) {
    Deal("Dieppe", seed);
    // Eight piles with more than eight cards mean that at least one has grown past a single card.
    EXPECT_GT(Game().Stacks({0, 7}).CountCards(), 8);
    for (const Pile& pile : Game().Stacks({10, 17})) EXPECT_EQ(pile.GetSize(), 3);
    EXPECT_EQ(Game().Stacks().CountCards(), 2 * PACK_SIZE);
  }
}

TEST_F(ThievesGames, CompletionWaitsForItsCondition) {
  const auto canComplete = [this](const char* game, const Position& position) {
    Deal(game);
    Arrange(position);
    return Game().CanAutoComplete();
  };
  Position square{{0, "AC..KC KC"}, {1, "AD..KD KD"}, {2, "AH..KH KH"}, {3, "AS..KS KS"}, {6, "JS QS"}};
  EXPECT_TRUE(canComplete("British Square", square));
  // One pile without its second king is enough to hold completion back.
  square[0] = "AC..KC";
  EXPECT_FALSE(canComplete("British Square", square));
  EXPECT_TRUE(canComplete("Backbone", {{18, "2H AH"}}));
  // These are the cards of the line before, but AH now lies on pile 20, which blocks 18.
  EXPECT_FALSE(canComplete("Backbone", {{18, "2H"}, {20, "AH"}}));
}

}  // namespace
}  // namespace baize
