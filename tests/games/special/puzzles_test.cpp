/*
 * Lays out small positions in puzzle games and checks which moves are taken, what a tap changes
 * and when the game counts as won. Simple rules are rows handed to ExpectDrops and ExpectTaps. The
 * longer tests call Deal, then usually replace the cards with Arrange, and read the outcome from
 * the piles, the score items and GameState. GameState is shared, so a case has to deal before it
 * looks at the result.
 */
#include "support/game_test.h"

namespace baize {
namespace {

using Puzzles = GameTest;

// In the Ladybug rows four cards must make ten and a king adds nothing: 3+4+5 is 12 and too big,
// 3+4+0+2 is 9 and too small, 3+4+0+3 fits. With a ten in the pile, 3+0+2 passes because the ten
// makes up the missing 5.
TEST_F(Puzzles, EachHasItsOwnWayOfBuilding) {
  ExpectDrops({
      {"German Patience", {{0, "KH"}, {8, "AS"}}, 8, 0, ACCEPTED},
      {"Dimensions", {{0, "7C"}, {3, "7H"}}, 3, 0, ACCEPTED},
      {"Dimensions", {{0, "8C"}, {3, "7H"}}, 3, 0, REFUSED},
      {"Hanoi", {{0, "7C"}, {1, "5C"}}, 1, 0, ACCEPTED},
      {"Hanoi", {{0, "3C"}, {1, "5C"}}, 1, 0, REFUSED},
      {"Pile Sort", {{0, "3C 8C 8D 8H"}, {1, "8S"}}, 1, 0, REFUSED},
      {"Pile Sort", {{0, "3C"}, {1, "8S"}}, 1, 0, REFUSED},
      {"Fission", {{0, "5H"}}, 0, 49, REFUSED},
      {"Fission", {{0, "9C"}, {1, "5H"}, {2, "2S"}}, 1, 49, REFUSED},
      {"Fission", {{49, "5H"}, {50, "9H"}}, 49, 50, REFUSED},
      {"Fission", {{49, "AH"}, {2, "KH"}}, 49, 2, ACCEPTED},
      {"Fission", {{49, "AH"}, {1, "5C"}, {2, "KH"}}, 49, 2, REFUSED},
      {"Ladybug", {{0, "3C 4C"}, {7, "5H"}}, 7, 0, REFUSED, 1, "That would make the sum to big."},
      {"Ladybug", {{0, "3C 4C KC"}, {7, "2H"}}, 7, 0, REFUSED, 1, "That would make the sum to small."},
      {"Ladybug", {{0, "3C 4C KC"}, {7, "3H"}}, 7, 0, ACCEPTED},
      {"Ladybug", {{0, "3C TC KC"}, {7, "2H"}}, 7, 0, ACCEPTED},
  });
}

// The last card of a pile is its top, so Ladybug turns 7C first and pile 7 reads 7C..5C. That
// happens only after two cards are discarded; with three still lying there, or with no stock, the
// tap changes nothing.
TEST_F(Puzzles, TouchesTurnAndDiscard) {
  ExpectTaps({
      {"Ladybug", {{7, "2H..4H"}, {8, "-5C..7C"}}, {8}, {{7, "2H..4H"}}},
      {"Ladybug", {{7, "2H 3H"}, {8, "-5C..7C"}}, {8}, {{7, "7C..5C"}}},
      {"Ladybug", {{7, "2H 3H"}}, {8}, {{7, "2H 3H"}}},
      {"Flip'Em", {{0, "KS 5H"}}, {0}, {{0, "5H KS"}}},
  });
}

TEST_F(Puzzles, TheLastMoveWinsOnlyWhenEveryPileIsDone) {
  // Fills the piles first to last, both included. try_emplace skips a pile that the position
  // already names, so the special piles must be given before the filling.
  const auto filled = [](Position position, int first, int last, const char* cards) {
    for (int pile = first; pile <= last; ++pile) position.try_emplace(pile, cards);
    return position;
  };
  // TH on pile 24 is the one card still to play. The courts decide the result: KH QS JD alternates
  // in colour, while KH QD JS has two red cards together.
  const auto octave = [&filled](const char* courts) {
    return filled(filled({{0, "AH..9H"}, {24, "TH"}}, 0, 7, "AS..TS"), 16, 23, courts);
  };
  const struct {
    const char* game;
    Position position;
    int from;
    int to;
    bool won;
  } cases[] = {
      {"Hanoi", {{0, "9C..2C"}, {1, "AC"}}, 1, 0, true},
      {"Hanoi", {{0, "9C..3C"}, {1, "AC"}, {2, "2C"}}, 1, 2, false},
      {"Pile Sort", {{0, "8C 8D 8H"}, {1, "8S"}}, 1, 0, true},
      {"Pile Sort", {{0, "3C 8D 8H"}, {1, "8S"}}, 1, 0, false},
      {"Bavarian Patience", {{0, "AC..QC"}, {10, "KH"}}, 10, 0, true},
      {"German Patience", {{0, "AC..QC"}, {8, "KH"}}, 8, 0, false},
      {"Dimensions", {{3, "5C"}}, 3, 0, true},
      {"Sweet Sixteen", filled({{0, "8H"}, {16, "-2C"}}, 0, 15, "9S"), 0, 1, true},
      {"Trusty Twelve", filled({{0, "8S"}, {12, "-2C -3C"}}, 0, 11, "9S"), 0, 1, false},
      {"Flip'Em", filled({{1, "5S"}, {16, "2S 2D"}}, 0, 15, "9H"), 16, 1, true},
      {"Flip'Em", filled({{1, "5S"}, {16, "2S 2D"}}, 0, 15, "9H"), 16, 2, false},
      {"Fission", {{0, "AH..QH"}, {49, "KH"}}, 49, 0, true},
      {"Octave", octave("KH QS JD"), 24, 0, true},
      {"Octave", octave("KH QD JS"), 24, 0, false},
      {"Sultan", filled({{4, "KH"}, {1, "AH..JH"}, {9, "QH"}}, 0, 8, "KC AC..QC"), 9, 1, true},
      {"Sixes and Sevens", filled(filled({{0, "6S..2S"}, {25, "AS"}}, 0, 7, "6H..AH"), 8, 15, "7H..KH"), 25, 0, true},
      {"Adela", filled(filled({{0, ""}, {24, "KH"}}, 8, 15, "JH..AH"), 0, 23, "QH"), 24, 0, true},
      {"Prisoners", {{14, "AH..QH"}, {15, "KH"}}, 15, 14, true},
  };
  for (const auto& [game, position, from, to, won] : cases) {
    SCOPED_TRACE(game);
    Deal(game);
    Arrange(position);
    // The move must be accepted in the lost cases too, so that a false result comes from the win
    // check and not from a refused drag.
    EXPECT_TRUE(Drag(from, to));
    EXPECT_EQ(GameState::IsWon(), won);
  }
}

// Taking 5S leaves six cards, which split into two threes with pile 3 as the gap, so 8C, TC and QC
// each move up one pile. The heart runs of piles 14 and 30 join the jack on pile 16, going round
// the corner from king to ace.
TEST_F(Puzzles, FissionSplitsAColumnAndFusesRuns) {
  Deal("Fission");
  Arrange({{0, "2C"},
           {1, "4C"},
           {2, "6C"},
           {3, "8C"},
           {4, "TC"},
           {5, "QC"},
           {6, "5S"},
           {14, "AH 2H"},
           {16, "JH"},
           {30, "QH KH"}});
  ASSERT_TRUE(Drag(6, 49));
  EXPECT_EQ(Cards(3), "");
  EXPECT_EQ(Cards(4) + Cards(5) + Cards(6), "8CTCQC");
  EXPECT_EQ(Cards(16), "JH QH KH AH 2H");
  EXPECT_EQ(Stack(16).coverCard, (Card{Suit::HEART, JACK}));
  // The old jack covers the fused run until the headless clock has moved on, so the cover is
  // checked on both sides of this step.
  headless.Advance(Millis(800));
  EXPECT_FALSE(Stack(16).coverCard);
}

TEST_F(Puzzles, LadybugShowsWhatATenCanStillMakeUp) {
  Deal("Ladybug");
  Arrange({{0, "TC 4C"}, {7, "2H KH"}});
  // The top card goes first, so this drag plays KH and the sum stays at 4 plus whatever the ten
  // will stand for. The next drag plays 2H, and the ten fills the rest.
  Drag(7, 0);
  EXPECT_EQ(Game().scoreItems[0].score, "4+");
  Drag(7, 0);
  EXPECT_EQ(Game().scoreItems[0].score, "10");
}

TEST_F(Puzzles, HigherLowerIsLostByOneWrongGuess) {
  const auto guess = [this](bool higher) {
    screen.PointerDown(Game().scoreItems[higher ? 0 : 1].centre);
    screen.PointerUp();
  };
  for (const bool lastIsRight : {true, false}) {
    Deal("Higher/Lower");
    for (int pile = 1; pile <= 12; ++pile) {
      ASSERT_FALSE(GameState::finished);
      // Looks at the coming card before guessing, which makes every guess right unless it is
      // turned round on purpose.
      const bool higher = Stack(pile).TopCard().value > Stack(pile - 1).TopCard().value;
      // Only the guess for pile 12 may be wrong, and only in the second round, so both rounds
      // reach the last pile unfinished.
      guess(pile < 12 || lastIsRight ? higher : !higher);
    }
    EXPECT_TRUE(GameState::finished);
    EXPECT_EQ(GameState::IsWon(), lastIsRight);
    EXPECT_EQ(Stack(12).markNum, lastIsRight ? Mark::NONE : Mark::LOST);
  }
}

}  // namespace
}  // namespace baize
