// The one game in play: which it is, its seeded generator, how far it has come, and its stored positions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace baize {

enum class Outcome { WON, LOST };
// A preview is dealt only to be looked at, and nothing of it is stored.
enum class DealKind { PLAY, PREVIEW };

class GameState {
 public:
  static constexpr int REWARD_VARIANTS = 8;
  static constexpr int NO_REWARD = -1;

  // Puts the whole record back, when it dies, as it was when it was made.
  class Keeper;

  // Without a seed, the time gives one.
  static void NewGame(std::string name, DealKind kind, std::optional<uint64_t> seed = std::nullopt);
  static void Sync();
  // Back to position 0, which the caller then loads.
  static void RestartGame();
  static void SetFinished(Outcome outcome);
  static bool IsWon() { return finished && reward != NO_REWARD; }

  static int NextBits(int bits);
  // 0 to n - 1, the only chance that a game may use. Draws nothing when n is not positive.
  static int NextInt(int n);

  // Stores a position as the next one, and drops those that redo could have reached.
  static void SaveItems(std::string_view position);
  // Makes a stored position the current one and gives its text. None, with nothing changed, when it is lost or damaged.
  static std::optional<std::string> LoadItems(int seq);

  static inline std::string gameName;
  static inline bool preview = false;
  static inline int currSeq = -1;  // the position on the board; 0 is the deal
  static inline int maxSeq = -1;   // the last one that redo can reach
  static inline bool started = false;
  static inline bool finished = false;
  static inline int reward = 0;  // the celebration's variant after a win
  static inline uint64_t startSeed = 0;
  static inline uint64_t randSeed = 0;
};

class GameState::Keeper {
 public:
  Keeper() = default;
  Keeper(const Keeper&) = delete;
  Keeper& operator=(const Keeper&) = delete;
  ~Keeper() { Fields() = std::move(kept); }

 private:
  static std::tuple<std::string&, bool&, int&, int&, bool&, bool&, int&, uint64_t&, uint64_t&> Fields() {
    return std::tie(gameName, preview, currSeq, maxSeq, started, finished, reward, startSeed, randSeed);
  }

  std::tuple<std::string, bool, int, int, bool, bool, int, uint64_t, uint64_t> kept = Fields();
};

}  // namespace baize
