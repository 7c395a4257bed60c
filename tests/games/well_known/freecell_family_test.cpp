/*
 * Checks FreeCell relatives by how many cards may move together, how long a pile may grow and
 * where building starts. The tables lay out each position afresh, while the last test looks at a
 * real Penguin deal.
 */
#include "support/game_test.h"

namespace baize {
namespace {

using FreeCellFamily = GameTest;

// In Seahaven Towers a sixth card on pile 4 is accepted, but 8S and 7S would make seven. The
// reserve of Needle takes an 18th card and refuses a 19th.
TEST_F(FreeCellFamily, GroupsAndPilesAreLimited) {
  // Fills the piles from 4 to lastPile that are not named, so that lastPile decides how much free
  // space is left. Eight Off filled up to 18 still has room for two cards, not three.
  const auto crowded = [](Position position, int lastPile) {
    for (int pile = 4; pile <= lastPile; ++pile) position.try_emplace(pile, "KD");
    return position;
  };
  const std::string onlyRoomFor = "You only have enough empty freecells to move ";
  ExpectDrops({
      {"Baker's Game", {{8, "9S"}, {9, "8H"}}, 9, 8, REFUSED},
      {"Baker's Game", crowded({{8, "9S"}, {9, "2C 8S 7S"}}, 15), 9, 8, REFUSED, 2, onlyRoomFor + "1 card"},
      {"Eight Off", crowded({{4, "9S"}, {5, "2C 8S 7S"}}, 18), 5, 4, ACCEPTED, 2},
      {"Eight Off", crowded({{4, "9S"}, {5, "2C 8S..6S"}}, 18), 5, 4, REFUSED, 3, onlyRoomFor + "2 cards"},
      {"Seahaven Towers", {{4, "KS..9S"}, {5, "8S"}}, 5, 4, ACCEPTED},
      {"Seahaven Towers", {{4, "KS..9S"}, {5, "8S 7S"}}, 5, 4, REFUSED, 2},
      {"Seahaven Towers", {{5, "KS..8S"}}, 5, 4, ACCEPTED, 6},
      {"Needle", {{4, "5D"}, {13, "AS..KS AH..4H"}}, 4, 13, ACCEPTED},
      {"Needle", {{4, "5D"}, {13, "AS..KS AH..5H"}}, 4, 13, REFUSED},
  });
}

// The 5H on pile 1 makes five the start rank, so an empty column takes a run from four down, and
// KS follows AS round the corner. With AH as the start, it takes a king.
TEST_F(FreeCellFamily, PenguinBuildsRoundTheCornerFromItsStartRank) {
  ExpectDrops({
      {"Penguin", {{1, "5H"}, {4, "5S"}}, 4, 0, ACCEPTED},
      {"Penguin", {{1, "5H"}, {4, "AS"}}, 4, 0, REFUSED},
      {"Penguin", {{1, "5H..KH"}, {4, "AH"}}, 4, 1, ACCEPTED},
      {"Penguin", {{1, "5H"}, {4, "4S 3S 2S AS KS"}}, 4, 5, ACCEPTED, 5},
      {"Penguin", {{1, "5H"}, {4, "4S 3C"}}, 4, 5, REFUSED, 2},
      {"Penguin", {{1, "5H"}, {4, "KS"}}, 4, 5, REFUSED},
      {"Penguin", {{1, "AH"}, {4, "KS"}}, 4, 5, ACCEPTED},
      {"Penguin", {{1, "5H"}, {4, "KS"}, {5, "AS"}}, 4, 5, ACCEPTED},
      {"Penguin", {{1, "5H"}, {4, "AS"}, {5, "KS"}}, 4, 5, REFUSED},
  });
}

TEST_F(FreeCellFamily, PenguinStartsThreeFoundationsWithTheRankOfItsBeak) {
  Deal("Penguin");
  // The first card of pile 4 sets the rank, which changes with the deal and so is read rather than
  // written down.
  const int rank = Stack(4).BottomCard().value;
  EXPECT_TRUE(Stack(0).IsEmpty());
  EXPECT_EQ(Stack(0).baseNum, RankSlot(rank));
  for (const Pile& foundation : Game().Stacks({1, 3})) EXPECT_EQ(foundation.TopCard().value, rank);
  for (const Pile& pile : Game().Stacks({4, 10})) EXPECT_EQ(pile.GetSize(), 7);
}

}  // namespace
}  // namespace baize
