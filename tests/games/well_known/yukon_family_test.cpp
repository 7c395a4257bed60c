/*
 * Checks yukon-like games in two ways: a table of drops with their expected answers, and positions
 * one drag short of a possible win, after which the game is asked whether it is won.
 */
#include "support/game_test.h"

namespace baize {
namespace {

using YukonFamily = GameTest;

TEST_F(YukonFamily, AnyGroupMovesByItsLowestCard) {
  // The cards above the dragged one need not follow in order: 8S takes 2D and KC along onto 9H.
  // Alaska also builds upwards, 8S on 7S, which Russian refuses.
  ExpectDrops({
      {"Yukon", {{4, "9H"}, {5, "8S 2D KC"}}, 5, 4, ACCEPTED, 3},
      {"Yukon", {{4, "9H"}, {5, "-8S 2D KC"}}, 5, 4, REFUSED, 3},
      {"Russian", {{4, "9H"}, {5, "8S 2D"}}, 5, 4, REFUSED, 2},
      {"Russian", {{4, "7S"}, {5, "8S 2D"}}, 5, 4, REFUSED, 2},
      {"Alaska", {{4, "7S"}, {5, "8S 2D"}}, 5, 4, ACCEPTED, 2},
      {"Australian", {{6, "9S"}, {7, "8S 2D"}}, 7, 6, ACCEPTED, 2},
      {"Scorpion", {{1, "8S 2D"}}, 1, 0, REFUSED, 2},
      {"Wasp", {{1, "8S 2D"}}, 1, 0, ACCEPTED, 2},
      {"Three Blind Mice", {{0, "9S"}, {10, "8S"}}, 10, 0, ACCEPTED},
      {"Three Blind Mice", {{0, "8S"}, {10, "9S"}}, 0, 10, REFUSED},
  });
}

TEST_F(YukonFamily, ScorpionIsWonWithEachSuitAloneOnItsPile) {
  const struct {
    const char* game;
    Position position;
    bool won;
  } cases[] = {
      {"Scorpion", {{0, "KS..2S"}, {1, "AS"}, {2, "KH..AH"}}, true},
      {"Scorpion", {{0, "5D KS..2S"}, {1, "AS"}}, false},
      {"Scorpion", {{0, "KS..2S"}, {1, "AS"}, {7, "-5D"}}, false},
      {"Wasp", {{0, "-KS QS..2S"}, {1, "AS"}}, false},
      {"Three Blind Mice", {{0, "KS..2S"}, {1, "AS"}}, true},
      {"Three Blind Mice", {{0, "KS..2S"}, {1, "AS"}, {11, "5D"}}, false},
  };
  for (const auto& [game, position, won] : cases) {
    Deal(game);
    Arrange(position);
    // The drag puts AS on 2S and completes the spades, so a drag that fails ends the test before
    // the win is judged on a position that was not reached.
    ASSERT_TRUE(Drag(1, 0));
    EXPECT_EQ(GameState::IsWon(), won) << game << testing::PrintToString(position);
  }
}

}  // namespace
}  // namespace baize
