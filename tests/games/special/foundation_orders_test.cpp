/*
 * Checks single moves and their results across many patience games, with tables that name piles by
 * their index in each game's layout, so renumbering a layout breaks its rows. ExpectDrops rows
 * give a game, the cards laid out, the source and target piles and the verdict; ExpectTaps rows
 * give the piles tapped in order and what chosen piles hold afterwards. Card lists run from bottom
 * to top, a minus marks a face-down card, and two dots stand for a run in either direction.
 */
#include <algorithm>

#include "support/game_test.h"

namespace baize {
namespace {

using FoundationOrders = GameTest;

// Where the rank after the King matters, the sum wraps by 13. In steps of two, J K leads to 2,
// since 13 + 2 - 13 = 2; Odd and Even takes it, while Mount Olympus stops at the King. Doubling
// turns 7 into 14, an Ace, and Q into 24, a Jack, but 6 needs a Queen and so refuses the 7.
TEST_F(FoundationOrders, StepsOfTwoAndDoubling) {
  ExpectDrops({
      {"Odd and Even", {{0, "JH KH"}, {10, "2H"}}, 10, 0, ACCEPTED},
      {"Odd and Even", {{10, "2H"}}, 10, 0, REFUSED},
      {"Royal Cotillion", {{4, "2H"}, {12, "2H"}}, 12, 5, REFUSED},
      {"Mount Olympus", {{0, "JH KH"}, {16, "2H"}}, 16, 0, REFUSED},
      {"Mount Olympus", {{17, "9S"}, {16, "7S"}}, 16, 17, ACCEPTED},
      {"Mount Olympus", {{17, "9S"}, {16, "8S"}}, 16, 17, REFUSED},
      {"Royal Rendezvous", {{8, "2D"}, {14, "4D"}}, 14, 8, ACCEPTED},
      {"Great Wheel", {{17, "2S"}}, 17, 2, REFUSED},
      {"Great Wheel", {{17, "3S"}}, 17, 2, ACCEPTED},
      {"Great Wheel", {{16, "AH"}, {17, "AD"}}, 17, 16, REFUSED},
      {"Great Wheel", {{16, "AH"}, {17, "AS"}}, 17, 16, ACCEPTED},
      {"Double Or Quits", {{0, "7H"}, {1, "AS"}}, 1, 0, ACCEPTED},
      {"Double Or Quits", {{0, "QH"}, {1, "JS"}}, 1, 0, ACCEPTED},
      {"Double Or Quits", {{0, "6H"}, {1, "7S"}}, 1, 0, REFUSED},
  });
}

// An Ace and a King may be neighbours, yet the run must still end. Windmill takes a King on the
// Ace after 13 cards but refuses one after four such runs, 52 cards, although the rank would fit.
// Contradance goes from 5 down to Ace and on to the King, while its foundation built up from 6
// ends at the Queen.
TEST_F(FoundationOrders, RoundTheCornerUntilFull) {
  ExpectDrops({
      {"Grand Clock", {{3, "KC"}, {12, "AC"}}, 12, 3, ACCEPTED},
      {"Grand Clock", {{13, "AH"}, {12, "KC"}}, 12, 13, ACCEPTED},
      {"Contradance", {{0, "5D..AD"}, {16, "KD"}}, 16, 0, ACCEPTED},
      {"Contradance", {{1, "6D..QD"}, {16, "KD"}}, 16, 1, REFUSED},
      {"Sixes and Sevens", {{0, "6S..AS"}, {16, "KS"}}, 16, 0, REFUSED},
      {"Sixes and Sevens", {{8, "7S"}, {16, "8S"}}, 16, 8, ACCEPTED},
      {"Quadrille", {{12, "6D"}}, 12, 0, REFUSED},
      {"Quadrille", {{0, "5D..AD"}, {12, "KD"}}, 12, 0, ACCEPTED},
      {"Intrigue", {{8, "5D..AD"}, {16, "QC KS"}}, 16, 8, ACCEPTED},
      {"Intrigue", {{0, "6D..JD"}, {16, "QC QS"}}, 16, 0, REFUSED},
      {"Sultan", {{4, "KH"}, {9, "AH"}}, 9, 4, REFUSED},
      {"Sultan", {{7, "KH"}, {9, "AH"}}, 9, 7, ACCEPTED},
      {"Windmill", {{0, "KH..AH"}, {13, "KS"}}, 13, 0, ACCEPTED},
      {"Windmill", {{0, "KH..AH KH..AH KS..AS KS..AS"}, {13, "KC"}}, 13, 0, REFUSED},
      {"Heap", {{12, "6C"}, {13, "7H"}}, 13, 12, ACCEPTED},
      {"Heap", {{12, "6C"}, {13, "7S"}}, 13, 12, REFUSED},
      {"Heap", {{6, "KS"}, {13, "AC"}}, 13, 6, ACCEPTED},
      {"Fallen Leaves", {{0, "8S..AS"}, {13, "KC"}}, 13, 0, REFUSED},
      {"Stalactites", {{0, "QS KH"}, {6, "AC"}}, 6, 0, ACCEPTED},
  });
}

// The same top card can call for different cards, so the rule has to look at what lies beneath it.
// Boomerang's foundation climbs from 7 to the Ace, comes back down to 7 and closes with another
// Ace. On the piles, 9 T has set an upward direction: the Jack fits and a second 9 does not.
TEST_F(FoundationOrders, ThereAndBackAgain) {
  ExpectDrops({
      {"Boomerang", {{0, "7H"}, {6, "7H"}}, 6, 1, REFUSED},
      {"Boomerang", {{0, "7H..KH AH"}, {6, "KH"}}, 6, 0, ACCEPTED},
      {"Boomerang", {{0, "7H..KH AH KH..7H"}, {6, "AH"}}, 6, 0, ACCEPTED},
      {"Sudden Death", {{0, "9H..KH AH KH..9H AH"}, {6, "9H"}}, 6, 0, REFUSED},
      {"Boomerang", {{7, "9H TH"}, {6, "JH"}}, 6, 7, ACCEPTED},
      {"Boomerang", {{7, "9H TH"}, {6, "9H"}}, 6, 7, REFUSED},
      {"Boomerang", {{7, "AH"}, {6, "KH"}}, 6, 7, ACCEPTED},
      {"Boomerang", {{7, "AH"}, {6, "7H"}}, 6, 7, REFUSED},
  });
}

// Most pairs of rows here keep the move and change another pile, to show that the verdict hangs on
// it. In Bridesmaids the 9H may start pile 3 only once pile 0 holds 9C over its 5C. In Amazons the
// source counts too: 7C from pile 5 goes on the AC of pile 1, not on that of pile 0.
TEST_F(FoundationOrders, OtherPilesDecideWhatFits) {
  ExpectDrops({
      {"Precedence", {{8, "QH"}}, 8, 1, REFUSED},
      {"Precedence", {{0, "KC"}, {8, "QH"}}, 8, 1, ACCEPTED},
      {"Amazons", {{4, "AC"}}, 4, 2, REFUSED},
      {"Amazons", {{0, "AH"}, {7, "AC"}}, 7, 1, ACCEPTED},
      {"Amazons", {{0, "AC"}, {5, "7C"}}, 5, 0, REFUSED},
      {"Amazons", {{1, "AC"}, {5, "7C"}}, 5, 1, ACCEPTED},
      {"Amazons", {{0, "AC 7C..JC"}, {7, "QC"}}, 7, 0, ACCEPTED},
      {"Twin Queens", {{0, "KH"}, {8, "KH"}}, 8, 1, ACCEPTED},
      {"Twin Queens", {{0, "KH"}, {8, "KS"}}, 8, 1, REFUSED},
      {"Twin Queens", {{0, "KH"}, {8, "KH"}}, 8, 2, REFUSED},
      {"Twin Beginnings", {{8, "KH"}, {16, "AS"}}, 16, 0, REFUSED},
      {"Twin Beginnings", {{8, "KH"}, {16, "KS"}}, 16, 9, ACCEPTED},
      {"Twin Beginnings", {{8, "KH"}, {9, "KS"}, {16, "AS"}}, 16, 0, ACCEPTED},
      {"Twin Beginnings", {{0, "AC"}, {8, "KH"}, {9, "KS"}, {16, "2S"}}, 16, 0, REFUSED},
      {"Bridesmaids", {{0, "5C 9C"}, {4, "9H"}}, 4, 3, ACCEPTED},
      {"Bridesmaids", {{0, "5C"}, {4, "9H"}}, 4, 3, REFUSED},
      {"Osmosis", {{0, "6C 9C"}, {4, "9H"}}, 4, 1, REFUSED},
      {"Osmosis", {{0, "6C 9C"}, {1, "6H"}, {4, "9H"}}, 4, 1, ACCEPTED},
      {"Peek", {{0, "6C 9C"}, {1, "6H"}, {2, "6S"}, {4, "9S"}}, 4, 2, REFUSED},
      {"Adela", {{9, "JH"}, {24, "QH"}}, 24, 17, ACCEPTED},
      {"Adela", {{9, "JS"}, {24, "QH"}}, 24, 17, REFUSED},
      {"Adela", {{1, "KH"}, {9, "JH"}, {24, "QH"}}, 24, 1, REFUSED},
      {"Adela", {{25, "3H"}, {24, "4H 6H"}}, 24, 25, REFUSED, 2},
      {"Four Winds", {{0, "AS"}, {20, "9H"}}, 20, 7, REFUSED},
      {"Four Winds", {{3, "AH"}, {20, "9H"}}, 20, 16, ACCEPTED},
      {"Sevens Layout", {{1, "7H"}, {12, "6H"}}, 12, 5, ACCEPTED},
      {"Sevens Layout", {{1, "7H"}, {12, "6H"}}, 12, 9, REFUSED},
      {"Sevens Layout", {{1, "7H"}, {12, "8H"}}, 12, 1, REFUSED},
      {"Octave", {{0, "AH..TH"}, {24, "JH"}}, 24, 0, REFUSED},
  });
}

// Rank and suit alone do not settle these moves. Pendant refuses 5H from pile 23 while pile 24
// holds a card, but lets it go from pile 22 with pile 23 filled. Constitution takes 8H from pile
// 26 on a 9S in pile 19, not in pile 10.
TEST_F(FoundationOrders, CardsTravelByFixedRoutes) {
  ExpectDrops({
      {"Pendant", {{23, "5H"}, {24, "9C"}}, 23, 10, REFUSED},
      {"Pendant", {{22, "5H"}, {23, "9C"}}, 22, 10, ACCEPTED},
      {"Pendant", {{22, "5H"}}, 22, 14, REFUSED},
      {"Plait", {{10, "8H"}, {14, "9H"}}, 10, 14, ACCEPTED},
      {"Plait", {{10, "8H"}}, 10, 14, REFUSED},
      {"Casket", {{10, "8H"}}, 10, 24, REFUSED},
      {"Constitution", {{26, "8H"}, {19, "9S"}}, 26, 19, ACCEPTED},
      {"Constitution", {{26, "8H"}, {10, "9S"}}, 26, 10, REFUSED},
      {"Constitution", {{0, "AH"}, {18, "2H"}}, 18, 0, REFUSED},
      {"Faerie Queen", {{8, "KH 5C"}, {9, "KS"}}, 8, 9, ACCEPTED},
      {"Faerie Queen", {{8, "KH 5C"}, {9, "KS 6H"}}, 8, 9, REFUSED},
      {"Salic Law", {{8, "KH"}, {9, "KS"}}, 8, 9, REFUSED},
  });
}

TEST_F(FoundationOrders, WhatFollowsATouch) {
  // The last card listed is dealt first. Faerie Queen's four taps turn 5D onto the KH, KC to open
  // pile 9, AS to the foundation and 7C onto the new King. In Khedive the gap at pile 10 is filled
  // from pile 8 before pile 9 deals 7S to pile 11.
  ExpectTaps({
      {"Amazons", {{0, "AC 7C..QC"}, {8, "-7H -8H"}}, {8}, {{4, ""}, {5, "8H"}, {6, "7H"}}},
      {"Interregnum", {{0, "6C..KC AC..3C"}, {8, "5C"}, {16, "4H"}}, {16}, {{0, "6C..KC AC..3C 4H 5C"}, {8, ""}}},
      {"Octave", {{24, "5C 9H 7S"}, {8, "KD"}}, {25, 25}, {{8, "KD"}, {9, "5C"}, {11, "7S"}, {24, ""}}},
      {"Carpet",
       {{0, "AC"}, {4, "7H"}, {5, "8H"}, {6, "2C"}, {7, "3D"}, {8, "4D"}, {25, "-9S -TS -JS -QS"}},
       {6},
       {{4, "9S"}, {5, "7H"}, {6, "8H"}}},
      {"Casket", {{10, "AH"}, {15, "-5C"}, {9, "-7S -8S"}}, {10}, {{10, "5C"}, {8, "8S"}, {9, "-7S"}}},
      {"Khedive", {{10, "AH"}, {8, "5C"}, {9, "-7S"}}, {10}, {{10, "5C"}, {11, "7S"}}},
      {"Faerie Queen", {{8, "KH"}, {16, "-7C -AS -KC -5D"}}, {16, 16, 16, 16}, {{0, "AS"}, {8, "KH 5D"}, {9, "KC 7C"}}},
      {"Intrigue", {{16, "QH"}, {24, "-KC -6D -5S -6C"}}, {24, 24, 24, 24}, {{1, "6D"}, {8, "5S"}, {16, "QH KC"}}},
  });
}

TEST_F(FoundationOrders, BristolDealsItsKingsToTheBottom) {
  // Partitioned means that no King lies above another card: K K 5 9 passes and 5 K fails, while a
  // pile without Kings passes too. Several seeds are dealt because one deal could meet this by
  // luck.
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    Deal("Bristol", seed);
    for (int pile = 8; pile <= 15; ++pile) {
      EXPECT_TRUE(std::ranges::is_partitioned(Stack(pile).Cards(), [](Card card) { return card.value == KING; }));
    }
  }
}

TEST_F(FoundationOrders, AClearedFoundationFreesItsCaptiveAndIsNeverStartedAgain) {
  // The first row completes pile 7, which empties and turns up the AS in pile 0. From then on an
  // empty pile 7 must not count as a free foundation: with pile 0 face up or gone, the next Ace or
  // King goes to pile 8, whose captive in pile 1 is still face down.
  ExpectTaps({
      {"Prisoners", {{0, "-AS"}, {1, "-5C"}, {7, "AH..QH"}, {15, "KH"}}, {15}, {{0, "AS"}, {7, ""}}},
      {"Prisoners", {{0, "AS"}, {1, "-5C"}}, {0}, {{7, ""}, {8, "AS"}}},
      {"King's Captives", {{0, "KS"}, {1, "-5C"}}, {0}, {{7, ""}, {8, "KS"}}},
      {"King's Captives", {{1, "-5C"}, {24, "-KH"}}, {24}, {{7, ""}, {8, "KH"}, {23, ""}}},
  });
}

}  // namespace
}  // namespace baize
