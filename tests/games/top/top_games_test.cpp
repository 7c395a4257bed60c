/*
 * Checks the best known games through tables of drops and taps on small hand-made positions. A
 * minus before a card lays it face down, the last card of a pile is its top, and a number after
 * the expected result of a drop is how many cards are dragged. A few rows also compare the message
 * shown for a refused move.
 */
#include "support/game_test.h"

namespace baize {
namespace {

using TopGames = GameTest;

TEST_F(TopGames, KlondikeBuildsDownInAlternatingColours) {
  ExpectDrops({
      {"Klondike", {{6, "8S"}, {7, "-2C 7H 6C"}}, 7, 6, ACCEPTED, 2},
      {"Klondike", {{6, "8H"}, {7, "7D"}}, 7, 6, REFUSED},
      {"Klondike", {{7, "-2C KH QC"}}, 7, 6, ACCEPTED, 2},
      {"Klondike", {{7, "QC"}}, 7, 6, REFUSED},
      {"Klondike", {{0, "AH"}, {7, "2H AS"}}, 7, 0, REFUSED, 2},
      {"Klondike", {{0, "AH 2H"}, {7, "3S"}}, 0, 7, ACCEPTED},
      {"Klondike", {{7, "3S"}}, 7, 4, REFUSED},
  });
}

// Klondike turns three cards at a time, so five cards need two taps, and a redeal brings them back
// in their first order. Pyramid stays empty after its only pass. Spider4 with two cards left
// serves just the first two columns.
TEST_F(TopGames, StocksTurnAndRedeal) {
  ExpectTaps({
      {"Klondik1", {{5, "-2C -3C -4C"}}, {5}, {{4, "4C"}, {5, "-2C -3C"}}},
      {"Klondike", {{5, "-2C..6C"}}, {5, 5}, {{4, "6C..2C"}, {5, ""}}},
      {"Klondike", {{4, "6C..2C"}}, {5}, {{4, ""}, {5, "-2C..6C"}}},
      {"Pyramid", {{0, "5H"}, {28, "2C"}}, {29, 29, 29, 29, 29}, {{28, "2C"}, {29, ""}}},
      {"Tri Peaks", {{0, "5H"}, {28, "2C"}}, {29}, {{28, "2C"}, {29, ""}}},
      {"Spider4", {{0, "5H"}, {10, "-2C -3C"}}, {10}, {{0, "5H 3C"}, {1, "2C"}, {2, ""}}},
  });
}

TEST_F(TopGames, FreeCellLimitsARunToTheFreeSpaces) {
  // Puts a KD on every pile from 4 to 15 that the position leaves out. A pile named with an empty
  // string stays empty, which is how a row opens one free space.
  const auto crowded = [](Position position) {
    for (int pile = 4; pile < 16; ++pile) position.try_emplace(pile, "KD");
    return position;
  };
  const std::string onlyRoomFor = "You only have enough empty freecells to move ";
  ExpectDrops({
      {"Freecell", crowded({{8, "9S"}, {9, "2C 8H 7C"}}), 9, 8, REFUSED, 2, onlyRoomFor + "1 card"},
      {"Freecell", crowded({{8, "9S"}, {9, "2C 8H 7C"}, {4, ""}}), 9, 8, ACCEPTED, 2},
      // The emptied source counts as free, an empty target does not.
      {"Freecell", crowded({{8, "9S"}, {9, "8H 7C 6D"}}), 9, 8, REFUSED, 3, onlyRoomFor + "2 cards"},
      {"Freecell", crowded({{8, ""}, {9, "2C 8H 7C 6D"}, {4, ""}}), 9, 8, REFUSED, 3, onlyRoomFor + "2 cards"},
      {"Freecell", {{9, "8H 7C"}}, 9, 4, REFUSED, 2},
  });
}

// A king goes alone, other cards in pairs that make 13. The 6C on pile 21 covers the 7H on pile 15
// but may leave together with it, unless pile 22 covers it as well. A second tap on QC drops the
// selection, so AH then finds no partner.
TEST_F(TopGames, PyramidRemovesUncoveredThirteens) {
  ExpectTaps({
      {"Pyramid", {{0, "2C"}, {21, "KH"}}, {21}, {{21, ""}}},
      {"Pyramid", {{15, "KH"}, {21, "2C"}}, {15}, {{15, "KH"}}},
      {"Pyramid", {{0, "2C"}, {15, "7H"}, {21, "6C"}}, {21, 15}, {{15, ""}, {21, ""}}},
      {"Pyramid", {{15, "7H"}, {21, "6C"}, {22, "2C"}}, {21, 15}, {{15, "7H"}, {21, "6C"}}},
      {"Pyramid", {{21, "QC"}, {28, "AH"}}, {21, 21, 28}, {{21, "QC"}, {28, "AH"}}},
      {"Pyramid", {{21, "QC"}, {28, "5S AH"}}, {28, 21}, {{21, ""}, {28, "5S"}}},
  });
  // Looks at the table left by the last row, where 5S still lies on pile 28.
  EXPECT_TRUE(GameState::IsWon()) << "the waste need not be cleared";
}

TEST_F(TopGames, TriPeaksPlaysOneStepOntoTheWaste) {
  ExpectTaps({
      {"Tri Peaks", {{18, "AH"}, {19, "2C"}, {20, "4C"}, {28, "KS"}}, {18, 19, 20}, {{28, "KS AH 2C"}}},
      {"Tri Peaks", {{18, "AH"}}, {18}, {{28, ""}}},
      {"Tri Peaks", {{3, "-5H"}, {18, "AH"}}, {3}, {{3, "-5H"}}},
      {"Tri Peaks", {{3, "-5H"}}, {3}, {{3, "5H"}}},
  });
}

// The tap sends AS to pile 0 and completes the run from the king down. It stays there if the king
// is of another suit or face down.
TEST_F(TopGames, SpiderRemovesOnlyAFaceUpRunOfOneSuit) {
  ExpectTaps({
      {"Spider2", {{0, "-4H KS..2S"}, {1, "9H AS"}}, {1}, {{0, "-4H"}}},
      {"Spider2", {{0, "KH QS..2S"}, {1, "9H AS"}}, {1}, {{0, "KH QS..AS"}}},
      {"Spider2", {{0, "-KS QS..2S"}, {1, "9H AS"}}, {1}, {{0, "-KS QS..AS"}}},
  });
}

}  // namespace
}  // namespace baize
