/*
 * Checks what sets the many Klondike relatives apart: how their columns build, which cards
 * reserves and cells take, and how often the stock may be gone through again. Drops and one tap
 * table work on small positions, and the redeal test taps each stock more often than its limit
 * allows.
 */
#include "support/game_test.h"

namespace baize {
namespace {

using KlondikeFamily = GameTest;

// A dragged group has to obey the rule within itself as well as on its target. Thumb and Pouch
// refuses 9S 8C 7C because two clubs meet, and Whitehead takes 8D alone or with 7D but not with
// 7H. Miss Milligan keeps empty columns for kings, while Giant lets a queen in.
TEST_F(KlondikeFamily, PilesBuildByTheirOwnRule) {
  ExpectDrops({
      {"Mount Sunflower", {{4, "9H"}, {5, "8H 7H"}}, 5, 4, ACCEPTED, 2},
      {"Mount Sunflower", {{4, "9H"}, {5, "8S 7H"}}, 5, 4, REFUSED, 2},
      {"Lady Jane", {{10, "9H"}, {11, "8D 7D"}}, 11, 10, ACCEPTED, 2},
      {"Indian", {{10, "9H"}, {11, "8D"}}, 11, 10, ACCEPTED},
      {"Indian", {{10, "9H"}, {11, "8H"}}, 11, 10, REFUSED},
      {"Indian", {{10, "9H"}, {11, "8S 7H"}}, 11, 10, REFUSED, 2},
      {"Thumb and Pouch", {{6, "TC"}, {7, "9S 8C 7H"}}, 7, 6, ACCEPTED, 3},
      {"Thumb and Pouch", {{6, "TC"}, {7, "9S 8C 7C"}}, 7, 6, REFUSED, 3},
      {"Thumb and Pouch", {{6, "TS"}, {7, "9S"}}, 7, 6, REFUSED},
      {"Whitehead", {{6, "9H"}, {7, "8D 7D"}}, 7, 6, ACCEPTED, 2},
      {"Whitehead", {{6, "9H"}, {7, "8D 7H"}}, 7, 6, REFUSED, 2},
      {"Whitehead", {{6, "9H"}, {7, "8S"}}, 7, 6, REFUSED},
      {"Alternation", {{10, "9H"}, {11, "8S -7H 6C"}}, 11, 10, ACCEPTED, 3},
      {"Light and Shade", {{0, "AC"}, {10, "2H"}}, 10, 0, ACCEPTED},
      {"Light and Shade", {{0, "AC"}, {10, "2C"}}, 10, 0, REFUSED},
      {"Miss Milligan", {{9, "QH"}}, 9, 8, REFUSED},
      {"Giant", {{9, "QH"}}, 9, 8, ACCEPTED},
  });
}

// Batsford's pile 20 takes a king and is then full. The card on pile 17 in Seven Devils may go to
// a foundation but not to a column.
TEST_F(KlondikeFamily, ReservesAndCellsAreChoosy) {
  ExpectDrops({
      {"Batsford", {{10, "KH"}}, 10, 20, ACCEPTED},
      {"Batsford", {{10, "QH"}}, 10, 20, REFUSED},
      {"Batsford", {{10, "KH"}, {20, "KS"}}, 10, 20, REFUSED},
      {"Milligan Cell", {{8, "5H"}}, 8, 19, ACCEPTED},
      {"Milligan Cell", {{8, "5H"}, {19, "6S"}}, 8, 19, REFUSED},
      {"Seven Devils", {{10, "6S"}, {8, "5H"}}, 8, 10, ACCEPTED},
      {"Seven Devils", {{10, "6S"}, {17, "5H"}}, 17, 10, REFUSED},
      {"Seven Devils", {{17, "AH"}}, 17, 0, ACCEPTED},
      {"Seven Devils", {{0, "AH"}}, 0, 10, REFUSED},
  });
}

TEST_F(KlondikeFamily, StocksRedealAsOftenAsTheyMay) {
  // Stands for games that set no limit within this test.
  constexpr int OFTEN = 5;
  const struct {
    const char* game;
    int stock;
    int redeals;
  } cases[] = {{"Blind Alleys", 5, 1},     {"Big Harp", 9, 1},
               {"Gargantua", 9, 1},        {"Lady Jane", 9, 1},
               {"Westcliff", 5, 0},        {"Whitehead", 5, 0},
               {"Emperor", 9, 0},          {"Thumb and Pouch", 5, OFTEN},
               {"Seven Devils", 9, OFTEN}, {"Triple Klondike", 13, OFTEN}};
  for (const auto& [game, stock, redeals] : cases) {
    Deal(game);
    Arrange({{stock, "-5H"}});
    // One card needs two taps for a round, one to turn it and one to bring it back, so ten taps
    // give time for five redeals. In a game with a limit the spare taps must not raise the count.
    for (int tap = 0; tap < 2 * OFTEN; ++tap) Tap(stock);
    EXPECT_EQ(Stack(stock).dealCount, redeals) << game;
  }
}

// AS goes to the foundation and leaves pile 14 empty. The 5H from the waste fills it first, then
// the stock gives 4C and 3C to piles 16 and 17, and 2C stays behind.
TEST_F(KlondikeFamily, LightAndShadeRefillsItsReserveFromTheWasteFirst) {
  ExpectTaps({
      {"Light and Shade",
       {{8, "5H"}, {9, "-2C -3C -4C"}, {14, "AS"}, {15, "9D"}},
       {14},
       {{0, "AS"}, {9, "-2C"}, {10, ""}, {14, "5H"}, {15, "9D"}, {16, "4C"}, {17, "3C"}}},
  });
}

}  // namespace
}  // namespace baize
