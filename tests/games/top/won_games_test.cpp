// Whole games, played by touches from the deal to the win. A fixture holds a key and a seed, and then the moves:
// "5" taps pile 5, "6>0" drags the top card of pile 6 onto pile 0, and "6>9x3" drags three cards.
#include <fstream>
#include <sstream>

#include "support/game_test.h"

namespace baize {
namespace {

class WonGame : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  bool Play(const std::string& move) {
    int from = 0;
    int to = 0;
    int count = 1;
    char sign = 0;
    std::istringstream parts(move);
    if (!(parts >> from >> sign >> to)) return Tap(from);
    if (parts >> sign) parts >> count;
    return Drag(from, to, count);
  }
};

TEST_P(WonGame, IsWonByItsLastMove) {
  std::ifstream fixture(std::string(BAIZE_SOURCE_DIR "/tests/fixtures/") + GetParam());
  std::string game;
  uint64_t seed = 0;
  ASSERT_TRUE(fixture >> game >> seed);
  Deal(game, seed);
  for (std::string move; fixture >> move;) {
    ASSERT_FALSE(GameState::finished);
    ASSERT_TRUE(Play(move)) << move << " at position " << GameState::currSeq;
  }
  EXPECT_TRUE(GameState::IsWon());
}

INSTANTIATE_TEST_SUITE_P(TopGames, WonGame, testing::Values("won_klondike.txt", "won_freecell.txt"));

}  // namespace
}  // namespace baize
