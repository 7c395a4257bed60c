/*
 * Checks spider-like games from tables of positions: drops against the answer expected for each,
 * taps against the piles expected afterwards. GameTest supplies the helpers that play the rows.
 */
#include "support/game_test.h"

namespace baize {
namespace {

using SpiderFamily = GameTest;

TEST_F(SpiderFamily, PilesBuildByTheirOwnRule) {
  // The last number is the size of the dragged group, left out for a single card. In Manx KS goes
  // on AH, but AS does not go on KH.
  ExpectDrops({
      {"Scarab", {{0, "9H"}, {1, "8S 7H"}}, 1, 0, ACCEPTED, 2},
      {"Beetle", {{0, "9H"}, {1, "8S 7H"}}, 1, 0, REFUSED, 2},
      {"Curds and Whey", {{0, "8H"}, {1, "7H 7C 7S"}}, 1, 0, ACCEPTED, 3},
      {"Curds and Whey", {{0, "7S"}, {1, "7H 6H"}}, 1, 0, ACCEPTED, 2},
      {"Curds and Whey", {{0, "8S"}, {1, "7H"}}, 1, 0, REFUSED},
      {"Miss Muffet", {{0, "9H"}, {1, "8H 7H 7C"}}, 1, 0, REFUSED, 3},
      {"Miss Muffet", {{1, "QH"}}, 1, 0, REFUSED},
      {"Manx", {{0, "2H"}, {1, "AS KD QC"}}, 1, 0, ACCEPTED, 3},
      {"Manx", {{0, "AH"}, {1, "KS"}}, 1, 0, ACCEPTED},
      {"Manx", {{0, "KH"}, {1, "AS"}}, 1, 0, REFUSED},
      {"Manx", {{1, "8S 7H"}}, 1, 5, ACCEPTED, 2},
      {"Manx", {{1, "7H"}, {5, "8S"}}, 1, 5, REFUSED},
      {"Rouge et Noir", {{0, "AH"}, {8, "2D"}}, 8, 0, ACCEPTED},
      {"Rouge et Noir", {{0, "AH"}, {8, "2S"}}, 8, 0, REFUSED},
      {"Rouge et Noir", {{0, "AH"}, {1, "AD"}, {8, "AH"}}, 8, 2, REFUSED},
      {"Rouge et Noir", {{0, "AH"}, {1, "AD"}, {8, "AS"}}, 8, 2, ACCEPTED},
      {"Rouge et Noir", {{8, "KS"}}, 8, 4, REFUSED},
  });
}

TEST_F(SpiderFamily, FullRunsLeaveTheTable) {
  // Manx counts a run across the ace: 5H..AH, KS..7S and 6C make 5 + 7 + 1 = 13 cards and leave,
  // while from 4H on there are 12, which stay.
  ExpectTaps({
      {"Scarab", {{0, "4D KH QS..2S"}, {1, "9H AC"}}, {1}, {{0, "4D"}}},
      {"Spiderette", {{0, "KH QS..2S"}, {7, "-AS"}}, {7}, {{0, "KH QS..AS"}}},
      {"Spiderette", {{0, "4D KS..2S"}, {7, "-AS"}}, {7}, {{0, "4D"}}},
      {"Simple Simon", {{9, "4D KS..2S"}, {1, "9H AS"}}, {1}, {{9, "4D"}}},
      {"Manx", {{0, "9D 5H..AH KS..7S"}, {4, "-6C"}}, {4}, {{0, "9D"}}},
      {"Manx", {{0, "4H..AH KS..7S"}, {4, "-6C"}}, {4}, {{0, "4H..AH KS..7S 6C"}}},
  });
}

TEST_F(SpiderFamily, RougeEtNoirStoresTwoRunsOfEachColour) {
  // Twelve cards of alternating colours, which AS completes. With KS and KH stored the run goes to
  // pile 6; with KS and KC, two black kings, it stays on pile 8.
  const std::string toTwo = "KC QH JS TD 9C 8H 7S 6D 5C 4H 3S 2D";
  ExpectTaps({
      {"Rouge et Noir", {{4, "KS"}, {5, "KH"}, {8, toTwo}, {18, "-AS"}}, {18}, {{6, toTwo + " AS"}, {8, ""}}},
      {"Rouge et Noir", {{4, "KS"}, {5, "KC"}, {8, toTwo}, {18, "-AS"}}, {18}, {{6, ""}, {8, toTwo + " AS"}}},
      {"Rouge et Noir", {{8, "KS..2S"}, {18, "-AS"}}, {18}, {{4, ""}, {8, "KS..AS"}}},
  });
}

}  // namespace
}  // namespace baize
