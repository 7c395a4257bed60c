/*
 * Plays games whose cards are laid out in rows, grids, circles or lines, and checks which moves
 * they take, how they shuffle or close up, and when they are won. Short positions go through
 * tables of drops and taps, while longer play is written out step by step. Where a check follows a
 * table of taps, it reads the game that the table's last row left behind, so the order of those
 * rows matters.
 */
#include "support/game_test.h"

namespace baize {
namespace {

class ArrangingGames : public GameTest {
 protected:
  // Four rows of a suit each, from `lowest` to `highest`, that start `pitch` spaces apart.
  void LayRows(int lowest, int highest, int pitch) {
    // Clears the board first, since the loop below only adds cards on top.
    Arrange({});
    for (int row = 0; row < 4; ++row) {
      // In Gaps, with pitch 13 and lowest rank two, the five of the second row lands on 13 + 5 - 2
      // = 16. The pitch is one more than the number of ranks in the games used here, which leaves
      // a gap at the end of each row.
      for (int rank = lowest; rank <= highest; ++rank) Stack(pitch * row + rank - lowest).Add({SUITS[row], rank});
    }
    Game().UpdateCardImages();
  }
};

TEST_F(ArrangingGames, AGapTakesTheCardThatFollows) {
  // In Gaps pile 13 opens the second row, so it takes a two and does not go on from 2H on pile 12.
  // Maze has no such break: piles 53 and 0 are neighbours.
  ExpectDrops({
      {"Gaps", {{5, "2H"}}, 5, 13, ACCEPTED},
      {"Gaps", {{12, "2H"}, {5, "3H"}}, 5, 13, REFUSED},
      {"Gaps", {{1, "7H"}, {5, "8H"}}, 5, 2, ACCEPTED},
      {"Gaps", {{1, "7H"}, {5, "8D"}}, 5, 2, REFUSED},
      {"Line Up", {{5, "AH"}}, 5, 6, ACCEPTED},
      {"Line Up", {{0, "AH"}, {5, "2D"}}, 5, 1, REFUSED},
      {"Maze", {{53, "7H"}, {5, "8H"}}, 5, 0, ACCEPTED},
      {"Maze", {{0, "9H"}, {5, "8H"}}, 5, 53, ACCEPTED},
      {"Maze", {{1, "QS"}, {5, "AH"}}, 5, 2, ACCEPTED},
      {"Maze", {{3, "AH"}, {5, "QH"}}, 5, 2, REFUSED},
  });
}

TEST_F(ArrangingGames, SortedRowsWin) {
  const struct {
    const char* game;
    int lowest;
    int highest;
    int pitch;
  } cases[] = {{"Gaps", TWO, KING, 13}, {"Line Up", ACE, FIVE, 6}, {"Maze", ACE, QUEEN, 13}};
  for (const auto& [game, lowest, highest, pitch] : cases) {
    SCOPED_TRACE(game);
    Deal(game);
    LayRows(lowest, highest, pitch);
    const int end = highest - lowest;
    // The last card of row one goes to the gap of row two, and that of row two to the gap of row
    // three. In Gaps these are 11 to 25 and 24 to 38, and the drags below bring them home.
    Stack(end).MoveTop(Stack(pitch + end + 1));
    Stack(pitch + end).MoveTop(Stack(2 * pitch + end + 1));
    Game().UpdateCardImages();
    EXPECT_TRUE(Drag(pitch + end + 1, end));
    // The first drag completes one row while the next still lacks its last card, so the game must
    // not end yet.
    EXPECT_FALSE(GameState::finished);
    EXPECT_TRUE(Drag(2 * pitch + end + 1, pitch + end));
    EXPECT_TRUE(GameState::IsWon());
  }
}

TEST_F(ArrangingGames, ThreeShufflesKeepWhatIsSorted) {
  Deal("Gaps");
  LayRows(TWO, KING, 13);
  // Swapping the two fours breaks the first two rows after their threes, on spaces 2 and 13 + 2 =
  // 15. The shuffle leaves its gaps right there, and at 38 and 51 for the two rows that are whole.
  Set(2, "4D");
  Set(15, "4C");
  EXPECT_TRUE(Tap(52));
  EXPECT_EQ(Cards(1), "3C");
  for (const int gap : {2, 15, 38, 51}) EXPECT_EQ(Cards(gap), "");
  EXPECT_EQ(Game().Stacks().CountCards(), 48);

  Deal("Double Addiction");
  for (int shuffle = 0; shuffle < 3; ++shuffle) EXPECT_TRUE(Tap(104));
  // Three shuffles are allowed, so the fourth tap is refused.
  EXPECT_FALSE(Tap(104));
  EXPECT_EQ(Game().Stacks({0, 103}).CountEmpty(), 8);
}

TEST_F(ArrangingGames, LabyrinthOpensFromAboveOrBelow) {
  // Rows are eight wide, so pile 12 has 4 above it and 20 below. The card is held only while both
  // are covered, and 44 in the bottom row is free though 36 is covered.
  ExpectDrops({
      {"Labyrinth", {{0, "AC"}, {4, "9H"}, {12, "2C"}, {20, "9S"}}, 12, 0, REFUSED},
      {"Labyrinth", {{0, "AC"}, {12, "2C"}, {20, "9S"}}, 12, 0, ACCEPTED},
      {"Labyrinth", {{0, "AC"}, {36, "9H"}, {44, "2C"}}, 44, 0, ACCEPTED},
  });
  Deal("Labyrinth");
  Set(28, "9H");
  EXPECT_TRUE(Tap(52));
  EXPECT_EQ(Game().Stacks({20, 27}).CountCards(), 8) << "one straggler pushes the new row down by one";

  Deal("Labyrinth");
  for (int row = 0; row < 5; ++row) EXPECT_TRUE(Tap(52));
  Set(52, "-2C -3C");
  // Five taps have filled the board, so the stock is refused until a space opens; the one space
  // then takes one card.
  EXPECT_FALSE(Tap(52));
  Set(5, "");
  EXPECT_TRUE(Tap(52));
  EXPECT_EQ(Cards(52), "-2C");
}

TEST_F(ArrangingGames, ClockTucksACardUnderItsHour) {
  // The tapped card goes to the bottom of its hour and the new top card is turned up. In the
  // second row 5D then goes under its own pile. A pile with its top card face down, as in the
  // third row, does not react.
  ExpectTaps({
      {"Clock", {{12, "-2C 5H"}, {4, "-9S -5D"}}, {12}, {{4, "5H -9S 5D"}}},
      {"Clock", {{12, "-2C 5H"}, {4, "-9S -5D"}}, {12, 4}, {{4, "5D 5H 9S"}}},
      {"Clock", {{4, "5C 5D 5H -5S"}, {12, "KC KD KH KS"}}, {4, 12}, {{4, "5C 5D 5H -5S"}, {12, "KC KD KH KS"}}},
      {"Clock", {{4, "5C 5D -5S 5H"}}, {4}, {{4, "5H 5C 5D 5S"}}},
  });
  EXPECT_TRUE(GameState::IsWon());
}

TEST_F(ArrangingGames, CrosswordClosesOnlyEvenStretches) {
  // The board is seven wide, so 6 and 7 follow in number but do not touch, while 16 touches 24 at
  // a corner. Face-down cards close a stretch: with one on 14, column 0 would add up to 3 + 2 = 5
  // and is refused, and 3 + 5 = 8 is accepted.
  ExpectDrops({
      {"Crossword", {{24, "3C"}, {51, "2H"}}, 51, 16, ACCEPTED},
      {"Crossword", {{24, "3C"}, {51, "2H"}}, 51, 22, REFUSED},
      {"Crossword", {{6, "3C"}, {51, "2H"}}, 51, 7, REFUSED},
      {"Crossword", {{24, "-JC"}, {49, "QH"}}, 49, 25, REFUSED},
      {"Crossword", {{24, "-JC"}, {49, "QH"}}, 49, 32, ACCEPTED},
      {"Crossword", {{0, "3C"}, {49, "QH"}}, 49, 1, REFUSED},
      {"Crossword", {{1, "3C"}, {49, "QH"}}, 49, 2, ACCEPTED},
      {"Crossword", {{0, "3C"}, {14, "-JC"}, {51, "2H"}}, 51, 7, REFUSED},
      {"Crossword", {{0, "3C"}, {14, "-JC"}, {51, "5H"}}, 51, 7, ACCEPTED},
  });
}

TEST_F(ArrangingGames, CrosswordOffersTheLastFourCards) {
  Deal("Crossword");
  Arrange({{49, "JC QC KC"}, {51, "4H 6H"}});
  // Fills the board but for 47 and 48. Twos keep the stretches that the last moves close even: 6H
  // on 47 ends a row of 5 x 2 + 6 = 16.
  for (int space = 0; space < 47; ++space) Set(space, "2C");
  EXPECT_TRUE(Drag(49, 48));
  EXPECT_EQ(Cards(48), "-KC");
  // Four cards are left after the drag, and one from each of the two piles has moved to 50 and 52,
  // where it can be played.
  EXPECT_EQ(Cards(50) + Cards(52), "QC6H");
  EXPECT_TRUE(Drag(52, 47));
  EXPECT_TRUE(GameState::IsWon());
}

TEST_F(ArrangingGames, AccordionFoldsAndClosesUp) {
  // In the second row 9S could go on its neighbour 9C by rank, but it takes the pile three to the
  // left, and KD closes up.
  ExpectTaps({
      {"Accordion", {{0, "2C"}, {1, "5H"}, {2, "9C"}, {3, "9S"}, {4, "KD"}}, {2}, {{2, "9C"}}},
      {"Accordion", {{0, "2S"}, {1, "5H"}, {2, "9C"}, {3, "9S"}, {4, "KD"}}, {3}, {{0, "9S"}, {3, "KD"}, {4, ""}}},
      {"Accordion", {{0, "2S"}, {1, "2H"}}, {1}, {{0, "2H"}}},
  });
  EXPECT_TRUE(GameState::IsWon());
}

TEST_F(ArrangingGames, PasDeDeuxAllowsOneSwapInLine) {
  const Position table{{14, "5H"}, {20, "9C"}, {40, "2S"}, {41, "KD"}, {53, "-9C -5H"}};
  // Rows are thirteen wide. The turned 5H lies on 14, in line with 40 (14 + 26) but not with 41,
  // so 41 does nothing in the first row, nor in the second, where the swap is already spent.
  ExpectTaps({
      {"Pas De Deux", table, {53, 41, 14}, {{14, "5H"}, {41, "KD"}}},
      {"Pas De Deux", table, {53, 40, 41}, {{14, "2S"}, {40, "5H"}, {41, "KD"}}},
      {"Pas De Deux", table, {53, 40, 53, 14}, {{14, "9C"}, {20, "2S"}}},
  });
  screen.Undo();
  // Undoing the last swap must also bring back the mark on the card that the stock had called for.
  EXPECT_EQ(Stack(20).markNum, Mark::SELECTED);
}

TEST_F(ArrangingGames, VirginiaReelBuildsByThreesAndSwaps) {
  // Where a pile lies decides what it builds: 2C takes 5C on pile 0 but not on pile 8. A swap must
  // serve both cards, so 2C trades places with 3D but not with 4D.
  ExpectDrops({
      {"Virginia Reel", {{0, "2C"}, {24, "5C"}}, 24, 0, ACCEPTED},
      {"Virginia Reel", {{0, "2D"}, {24, "5C"}}, 24, 0, REFUSED},
      {"Virginia Reel", {{8, "2C"}, {24, "5C"}}, 24, 8, REFUSED},
      {"Virginia Reel", {{0, "3D"}, {24, "2C"}}, 24, 0, REFUSED},
      {"Virginia Reel", {{0, "4D"}, {8, "2C"}}, 8, 0, REFUSED},
      {"Virginia Reel", {{0, "2C"}}, 0, 1, REFUSED},
  });
  ExpectTaps({
      {"Virginia Reel", {{24, "5C AH"}}, {24}, {{24, "5C"}}},
      {"Virginia Reel", {{0, "3D"}, {1, "3S"}, {8, "2C"}}, {8}, {{0, "2C"}, {1, "3S"}, {8, "3D"}}},
  });
}

}  // namespace
}  // namespace baize
