/*
 * Checks the values of poker and cribbage hands, and the games that fill a square or play out
 * cribbage deals for points. The hand functions are tested against known figures first, and the
 * later tests then play the last moves of a game and read its totals, its end and whether it is
 * won.
 */
#include "engine/deck.h"
#include "games/common/hand_values.h"
#include "support/game_test.h"

namespace baize {
namespace {

class PointsGames : public GameTest {
 protected:
  // Lays the cards on the piles from the first on.
  void Lay(const std::string& cards) {
    Set(0, cards);
    // The last card goes to the last pile and the first stays on pile 0. The size is read once,
    // before the moves shrink pile 0: three cards send the third to pile 2 and the second to pile
    // 1.
    for (int pile = Stack(0).GetSize() - 1; pile > 0; --pile) Stack(0).MoveTop(Stack(pile));
    Game().UpdateCardImages();
  }

  const ScoreItem& Total() const { return Game().scoreItems.back(); }
};

TEST_F(PointsGames, PokerClassesHaveTheirKnownCounts) {
  const Pile deck = MakeDeck();
  const std::span<const Card> pack = deck.Cards();
  std::array<int, 101> hands{};
  // The indexes fall strictly, so each hand is met once. The known counts add up to 2,598,960, the
  // number of five-card hands, which leaves no hand with any other value.
  for (int a = 0; a < PACK_SIZE; ++a)
    for (int b = 0; b < a; ++b)
      for (int c = 0; c < b; ++c)
        for (int d = 0; d < c; ++d)
          for (int e = 0; e < d; ++e) ++hands.at(games::PokerValue({pack[a], pack[b], pack[c], pack[d], pack[e]}));
  const std::map<int, int> known{{0, 1'302'540}, {2, 1'098'240}, {5, 123'552}, {10, 54'912}, {15, 10'200},
                                 {20, 5'108},    {25, 3'744},    {50, 624},    {75, 36},     {100, 4}};
  for (const auto& [points, count] : known) EXPECT_EQ(hands[points], count) << points << " points";
}

TEST_F(PointsGames, CribbageHandsHaveTheirKnownValues) {
  // The starter comes last.
  const std::map<std::string, int> known{
      {"5C 5D 5H JS 5S", 29}, {"5C 5D 5H 5S JS", 28}, {"7C 7D 8H 8S 9S", 24}, {"4C 4D 4H 5S 6S", 21},
      {"3C 3D 4H 5S 6S", 14}, {"AC 2D 3H 4S 5S", 7},  {"2H 4H 8H QH KH", 5},  {"2H 4H 8H QH KS", 4},
      {"2H 4H 8H QS KH", 0},  {"QC KD AH 2S 6S", 0},
  };
  Deal("Cribbage Square");
  // The first two entries hold the same cards: JS in the hand matches the suit of the starter 5S
  // for one more point. Four hearts in the hand make a flush, but not three and the starter.
  for (const auto& [cards, points] : known) {
    Arrange({});
    Lay(cards);
    EXPECT_EQ(games::CribbageValue(games::HandAt<4>(Game().Stacks(), 0), Stack(4).TopCard()), points) << cards;
  }
}

TEST_F(PointsGames, AFullSquareIsScoredAndEndsTheGame) {
  // Below the first row, no row or column holds anything.
  const std::string rest = " 2C 4D 6S 8C 9D  4C 6D 8S 9C 2D  6C 8D 9S 2S 4S  8H 9H 2H 4H";
  for (const auto& [firstRow, total] : std::map<std::string, int>{{"TH JH QH KH AH", 100}, {"TH JH QH KH AS", 15}}) {
    Deal("Poker Squares");
    Lay(firstRow + rest);
    // The row and `rest` fill 24 spaces, and this card takes the last one.
    Set(25, "7S");
    EXPECT_TRUE(Drag(25, 24));
    EXPECT_EQ(Cards(25), "");
    EXPECT_EQ(Total().score, "Total \n " + std::to_string(total));
    EXPECT_TRUE(GameState::finished);
    EXPECT_EQ(GameState::IsWon(), total == 100);
    EXPECT_EQ(Total().highlight, total < 100);
  }
}

TEST_F(PointsGames, ALostSquareEarnsNoBonusAndStopsItsClock) {
  const std::string square = "TH JH QH KH AS  2C 4D 6S 8C 9D  4C 6D 8S 9C 2D  6C 8D 9S 2S 4S  8H 9H 2H 4H";
  for (const bool wins : {false, true}) {
    Deal("Poker Squares");
    // The first row is 14 characters long, so cutting there keeps the leading spaces of the rest.
    Lay(wins ? "TH JH QH KH AH" + square.substr(14) : square);
    Set(25, "7S");
    headless.Advance(Millis(5000));
    EXPECT_TRUE(Drag(25, 24));
    const int atTheEnd = Game().GetBasicScore();
    headless.Advance(std::chrono::minutes(10));
    EXPECT_EQ(Game().GetBasicScore(), atTheEnd) << "the clock stops at the end, won or lost";
    // Nothing reaches a foundation in this game, so a loss scores nothing at all.
    EXPECT_EQ(atTheEnd == 0, !wins);
  }
}

TEST_F(PointsGames, CribbageSquareTurnsTheStarterLast) {
  Deal("Cribbage Square");
  // The last space completes a first row of three fives and JS, worth 29 with the starter 5S,
  // which is turned only after the last drag.
  Lay("5C 5D 5H JS  2C 2D 2H 2S  4C 4D 4H 4S  8C 8D 8H");
  Set(16, "8S");
  Set(17, "-5S");
  EXPECT_TRUE(Drag(16, 15));
  EXPECT_EQ(Game().scoreItems[0].score, "29");
  EXPECT_TRUE(GameState::IsWon());
}

TEST_F(PointsGames, CribbageSolitaireCountsADealOnceAndWinsAt101) {
  // The crib has two pairs, each hand a flush, and the starter is a Jack: 14 points.
  for (const int before : {86, 87}) {
    Deal("Cribbage Solitaire");
    Set(25, "-JD -2H -4H -8H -QH -2D -4D -2C -4C -8C -QC -2S -4S");
    // Stands in for the points of earlier deals.
    Stack(25).points = before;
    for (const int pile : {25, 12, 13, 25, 18, 19, 25}) EXPECT_TRUE(Tap(pile)) << pile;
    screen.RefreshDisplay();
    EXPECT_EQ(Total().score, "Total \n " + std::to_string(before + 14));
    EXPECT_TRUE(GameState::finished);
    EXPECT_EQ(GameState::IsWon(), before == 87);
  }
  Deal("Cribbage Solitaire");
  EXPECT_TRUE(Tap(25));
  EXPECT_FALSE(Tap(25)) << "the hand has not given its two cards";
}

}  // namespace
}  // namespace baize
