/*
 * Checks the games that clear cards by pairs, sums, sets or runs: which cards go together, what
 * fills the empty places and what counts as a win. ExpectTouches lays cards on the first piles,
 * taps each pile once and compares the whole board written as text, and the other tables name only
 * the piles that matter. Some tests go on to read the game left by the last row of a table, so
 * that row has to stay last.
 */
#include <set>

#include "support/game_test.h"

namespace baize {
namespace {

class RemovalGames : public GameTest {
 protected:
  // The cards lie on the first piles and are touched in turn. `left` is what is then on the board, a star marking
  // each selected card.
  struct TouchCase {
    const char* game;
    std::vector<std::string> cards;
    std::string left;
  };

  void ExpectTouches(const std::vector<TouchCase>& cases) {
    for (const auto& [game, cards, left] : cases) {
      SCOPED_TRACE(game + testing::PrintToString(cards));
      Deal(game);
      Arrange({});
      // The cards are laid before the first tap, so that each tap meets the full position.
      for (int pile = 0; pile < std::ssize(cards); ++pile) Set(pile, cards[pile]);
      for (int pile = 0; pile < std::ssize(cards); ++pile) Tap(pile);
      std::string board;
      for (const Pile& pile : Game().Stacks()) {
        // Empty piles are left out of the text, so `left` shows which cards remain but not where
        // the gaps are.
        if (pile.IsEmpty()) continue;
        board += (board.empty() ? "" : " ") + Cards(pile.index) + (pile.markNum == Mark::SELECTED ? "*" : "");
      }
      EXPECT_EQ(board, left);
    }
  }
};

TEST_F(RemovalGames, EachPairsByItsOwnRule) {
  // In Fourteen Out 13 + 1 leaves, but 7 + 6 = 13 does not, and the selection moves on to 6S. In
  // Monte Carlo the nines lie on piles 4 and 5, the end of one row of five and the start of the
  // next, so they are no neighbours.
  ExpectTouches({
      {"Thirteens", {"KC", "6H", "7S"}, ""},
      {"Fourteen Out", {"KC", "AH", "7S", "6S"}, "7S 6S*"},
      {"The Wish", {"KC", "AH", "AS"}, "KC"},
      {"Block Ten", {"3C", "TH", "7S"}, "TH"},
      {"Block Ten", {"QC", "KH", "KS"}, "QC"},
      {"Gay Gordons", {"JC", "JH", "AS", "TS", "QC", "QH", "KS"}, "QC"},
      {"Fifteen Rush", {"AC", "AH", "KS", "2S", "5C"}, "5C*"},
      {"Monte Carlo", {"5C", "5H", "2S", "3S", "9S", "9C"}, "2S 3S 9S 9C*"},
  });
  // Cheops pairs ranks one apart but not king with ace. In Gravity piles 12 and 14 lie in one row
  // with a space between them, so 6C stays.
  ExpectTaps({
      {"Cheops", {{21, "5C"}, {22, "6H"}, {23, "KS"}, {24, "AS"}}, {21, 22, 23, 24}, {{21, ""}, {23, "KS"}}},
      {"Funnel", {{25, "KC"}, {27, "2H"}}, {25}, {{25, "KC"}}},
      {"Gravity", {{12, "6C"}, {14, "7H"}}, {12, 14}, {{12, "6C"}}},
  });
}

TEST_F(RemovalGames, SetsAndTotalsGrowFromSeveralTouches) {
  // A card that takes the total too far starts a new selection: in Fifteens 9 + 9 passes fifteen,
  // so 9H begins again and leaves with 4S and 2S. In Blackjack 21s the ace counts eleven beside KH
  // and one beside two picture cards.
  ExpectTouches({
      {"Elevens", {"JC", "QH", "JS", "KS"}, "JC"},
      {"Elevens", {"JC", "QH", "4S"}, "JC QH 4S*"},
      {"Half Moon", {"2C 4S", "7H"}, "2C"},
      {"Nines", {"4C", "9H"}, "4C"},
      {"Nines", {"JC", "QH", "KS"}, "JC* QH* KS*"},
      {"Nines", {"JC", "QH", "KS", "TS"}, ""},
      {"Tens", {"JC", "TC", "TD", "TH", "TS", "5C", "5H"}, "JC"},
      {"Seventeens", {"AC", "3H", "2S", "8C", "9C"}, ""},
      {"Blackjack 21s", {"AC", "KH"}, ""},
      {"Blackjack 21s", {"KC", "QH", "AS"}, ""},
      {"Blackjack 21s", {"5C", "6H"}, "5C* 6H*"},
      {"Blackjack 21s", {"TC", "9H", "5S"}, "TC 9H 5S*"},
      {"Fifteens", {"9C", "9H", "4S", "2S"}, "9C"},
      {"Fifteens", {"5C", "TH", "JS", "JC", "QS", "KS"}, "5C JS"},
      {"Steel Wheels", {"5C", "KH", "QH", "6S", "7S"}, "KH"},
      {"Steel Wheels", {"5C", "6S", "7S", "QH"}, ""},
      {"Steel Wheels", {"QH", "TC", "8S"}, "QH* TC 8S*"},
      {"Steel Wheels", {"2C", "3C", "4C"}, "2C 3C 4C*"},
      {"Steel Wheels", {"QH", "5C", "AS"}, "QH 5C"},
  });
}

TEST_F(RemovalGames, EmptiedPlacesAreFilled) {
  // Fifteen Rush fills from the waste first, so 4D goes to pile 0 and the stock's 2C to pile 2.
  // Gravity's columns step by three: with 12 and 9 gone, 2S falls from 6 to 12 and 3S from 3 to 9.
  ExpectTaps({
      {"Baroness", {{7, "-2C -3C"}}, {7}, {{0, ""}, {5, "3C"}, {6, "2C"}}},
      {"Doublets", {{0, "5C"}, {1, "5H"}, {12, "-2C"}}, {1, 0}, {{0, "2C"}, {1, ""}}},
      {"Seventeens", {{0, "8C"}, {5, "9H"}, {13, "-2C"}}, {0, 5}, {{0, ""}, {5, "2C"}}},
      {"Fifteen Rush", {{0, "7C"}, {1, "-KS 8H"}, {7, "4D"}, {8, "-2C"}}, {0, 1}, {{0, "4D"}, {1, "KS"}, {2, "2C"}}},
      {"Gravity", {{12, "6C"}, {9, "7H"}, {6, "2S"}, {3, "3S"}}, {12, 9}, {{12, "2S"}, {9, "3S"}, {6, ""}}},
      {"Gravity", {{0, "KC"}, {3, "2S"}, {6, "3S"}, {9, "5S"}, {12, "6S"}, {15, "-4S"}}, {0}, {{0, "4S"}, {15, ""}}},
      {"Monte Carlo", {{3, "5C"}, {9, "6H"}, {25, "-2C"}}, {25}, {{0, "5C"}, {1, "6H"}, {2, "2C"}}},
  });
  // The line is closed up and the stock is empty, so there is nothing left to do.
  EXPECT_FALSE(Tap(25));
}

TEST_F(RemovalGames, LinesLoseARunAndCloseUp) {
  const Position line{{0, "QH"}, {1, "3C"}, {2, "7S"}, {3, "4H"}, {4, "6D"}, {5, "KH"}};
  // In Decade 10 + 3 + 7 = 20 leaves, but the whole line, 40, does not. In Seven Up 3 + 7 + 4 = 14
  // leaves. Royal Marriage removes what lies between two cards that match, so 3C and 7S go from
  // between the hearts, but the four cards between QH and KH are too many.
  ExpectTaps({
      {"Decade", line, {2, 0}, {{0, "4H"}, {2, "KH"}, {3, ""}}},
      {"Decade", line, {0, 5}, line},
      {"Seven Up", line, {2}, {{2, "4H"}, {5, ""}}},
      {"Seven Up", line, {5, 2}, line},
      {"Seven Up", line, {1, 3}, {{1, "6D"}, {3, ""}}},
      {"Seven Up", {{0, "2C"}, {1, "3C"}, {2, "4C"}, {3, "6C"}, {4, "KC"}}, {0, 4}, {{4, "KC"}}},
      {"Royal Marriage", line, {0, 5}, line},
      {"Royal Marriage", line, {0, 3, 1, 3}, {{1, "4H"}, {2, "KH"}}},
      {"Royal Marriage", line, {0, 3, 0, 3}, {{0, "QH"}, {1, "KH"}}},
  });
  EXPECT_TRUE(GameState::IsWon());
}

TEST_F(RemovalGames, SetsAreGatheredByDragging) {
  ExpectDrops({
      {"Beehive", {{0, "6C"}, {6, "5H"}}, 6, 0, REFUSED},
      {"Granada", {{0, "5D"}, {8, "5H"}}, 8, 0, REFUSED},
      {"Perpetual", {{0, "5H"}}, 0, 1, REFUSED},
  });
  // In Granada and Perpetual the set leaves from the top of the pile and uncovers 2C. A set that a
  // deal completes, as in the fourth row, stays until its pile is tapped.
  ExpectTaps({
      {"Beehive", {{0, "5C 5D 5S"}, {6, "2C 5H"}}, {6}, {{0, ""}}},
      {"Granada", {{0, "5C 5D 5S"}, {8, "2C 5H"}}, {8}, {{0, "2C"}}},
      {"Perpetual", {{0, "2C 5C 5D 5S"}, {1, "5H"}, {2, "5H"}}, {1}, {{0, "2C"}, {2, "5H"}}},
      {"Perpetual", {{0, "2C 5C 5D 5S"}, {4, "-5H"}}, {4}, {{0, "2C 5C 5D 5S 5H"}}},
      {"Perpetual", {{0, "2C 5C 5D 5S"}, {4, "-5H"}}, {4, 0}, {{0, "2C"}}},
  });
}

TEST_F(RemovalGames, NinetyOneRemovesThirteenTopCards) {
  Deal("Ninety-One");
  Arrange({{0, "7C 7H 9S"}, {1, "7D 7S"}});
  for (int pile = 3; pile < 13; ++pile) Set(pile, "7C");
  EXPECT_TRUE(Drag(0, 2));
  // The tops are 7H, 7S, 9S and ten sevens: 7 + 7 + 9 + 70 = 93.
  EXPECT_EQ(Game().scoreItems[0].score, "93");
  EXPECT_TRUE(Drag(2, 1));
  // Pile 2 is empty again, and with only twelve top cards no total is shown.
  EXPECT_FALSE(Game().scoreItems[0].visible);
  // With 9S out of the way, the next drag shows thirteen sevens, 91 points, and their removal
  // empties the board.
  Set(1, "7D");
  EXPECT_TRUE(Drag(0, 2));
  EXPECT_TRUE(GameState::IsWon());
}

TEST_F(RemovalGames, SingleTouchesRemoveWhatTheRuleAllows) {
  // In Discard the ace ranks above the king, so KC goes while AC lies there, and 2H goes below 3H.
  ExpectTouches({
      {"Discard", {"KC", "AC", "3H", "2H"}, "AC 3H"},
      {"Fives", {"JC 5H", "3C 4H", "KS QS"}, "3C 4H"},
  });
  ExpectDrops({
      {"King's Corners", {{16, "KC"}}, 16, 15, ACCEPTED},
      {"King's Corners", {{16, "KC"}}, 16, 1, REFUSED},
      {"King's Corners", {{16, "QC"}}, 16, 4, ACCEPTED},
      {"King's Corners", {{16, "JC"}}, 16, 13, ACCEPTED},
      {"King's Corners", {{16, "JC"}}, 16, 5, REFUSED},
      {"King's Corners", {{16, "7C"}}, 16, 0, ACCEPTED},
  });
  // The ten leaves alone and 4 + 6 leave together, but only while pile 16 is empty: in the second
  // row the waiting 2H keeps the ten in place.
  ExpectTaps({
      {"King's Corners", {{0, "TC"}, {1, "4H"}, {2, "6S"}, {17, "-2C"}}, {0, 1, 2}, {{0, ""}, {2, ""}, {16, ""}}},
      {"King's Corners", {{0, "TC"}, {16, "2H"}}, {0}, {{0, "TC"}}},
      {"King's Corners", {{16, "KH"}, {17, "-2C"}}, {16}, {{0, "KH"}, {16, "2C"}}},
      {"Fives", {{1, "2C"}, {10, "-3C -4C"}}, {10}, {{0, ""}, {1, "2C 4C"}}},
  });
}

TEST_F(RemovalGames, EachWinAsksForItsOwnPiles) {
  const struct {
    TapCase play;
    bool won;
  } cases[] = {
      {{"Cheops", {{0, "5C"}, {28, "2C 5H"}}, {0, 28}, {}}, false},
      {{"Tut's Tomb", {{0, "KS"}, {28, "2C"}, {29, "-3C"}}, {0}, {}}, true},
      {{"Block Ten", {{0, "TC"}, {9, "-3C"}}, {9}, {}}, true},
      {{"Elevens", {{0, "TC"}, {9, "-3C"}}, {9}, {}}, false},
      {{"Discard", {{0, "AC"}, {1, "AD"}, {2, "AH"}, {3, "AS 2C"}}, {3}, {}}, true},
  };
  for (const auto& [play, won] : cases) {
    // A table of one row leaves its own game in play for the check below. The empty list of
    // results means that only the win is judged here.
    ExpectTaps({play});
    EXPECT_EQ(GameState::IsWon(), won) << play.game;
  }
}

// With Nestor's seeds 5581 and 10201 the first shuffle leaves cards that fit nowhere.
TEST_F(RemovalGames, NoColumnIsDealtARankTwice) {
  for (const char* game : {"Nestor", "Vertical"}) {
    for (const uint64_t seed : {1, 2, 5581, 10201}) {
      Deal(game, seed);
      // Moving cards about to part equal ranks must not lose or double any.
      EXPECT_EQ(Game().Stacks().CountCards(), PACK_SIZE);
      for (const Pile& pile : Game().Stacks()) {
        // The set is new for each pile, so a rank may come back in another column.
        std::set<int> ranks;
        for (const Card card : pile.Cards()) EXPECT_TRUE(ranks.insert(card.value).second) << game << seed;
      }
    }
  }
}

}  // namespace
}  // namespace baize
