// A test that plays a real game through the play screen, by touches.
//
// Cards are written rank and suit, bottom first, with a minus for face down: "-KC TH AS" is the King of clubs face down
// under the Ten of hearts and the Ace of spades. "KS..9S" is the run of spades from King to Nine.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/game_controller.h"
#include "support/headless_test.h"

namespace baize {

// The cards of some piles, by index.
using Position = std::map<int, std::string>;

// In a game whose other piles are all empty, a drag of the top `count` cards from one pile to another.
struct DropCase {
  const char* game;
  Position position;
  int from;
  int to;
  bool accepted;
  int count = 1;
  std::string toast;
};
inline constexpr bool ACCEPTED = true;
inline constexpr bool REFUSED = false;

// In a game whose other piles are all empty, taps on some piles in turn, and what the piles named in `after` then hold.
struct TapCase {
  const char* game;
  Position position;
  std::vector<int> taps;
  Position after;
};

// Notes the engine's news.
struct RecordingHost final : GameHost {
  void FirstMoveMade(const std::string& /*gameName*/) override { ++firstMoves; }
  void GameWon(const std::string& /*gameName*/, int64_t gameTime, int score) override {
    wins.emplace_back(gameTime, score);
  }
  void OpenGameMenu() override { ++menusOpened; }

  int firstMoves = 0;
  std::vector<std::pair<int64_t, int>> wins;
  int menusOpened = 0;
};

class GameTest : public HeadlessTest {
 protected:
  GameTest();

  void Deal(const std::string& game, uint64_t seed = 1);
  // Empties every pile, then fills those named. Runs no action and saves nothing.
  void Arrange(const Position& position);
  void Set(int pile, const std::string& cards);

  // Both answer whether a new position was saved. Tap touches the top card, or the empty pile.
  bool Tap(int pile);
  bool Drag(int from, int to, int count = 1);

  void ExpectDrops(const std::vector<DropCase>& cases);
  void ExpectTaps(const std::vector<TapCase>& cases);

  CardGame& Game() const { return *screen.Game(); }
  Pile& Stack(int pile) const { return Game().Stack(pile); }
  // In the notation above, without runs.
  std::string Cards(int pile) const;
  // The save form of every pile.
  std::vector<std::string> Snapshot() const;

  RecordingHost host;
  GameController screen{host};
};

}  // namespace baize
