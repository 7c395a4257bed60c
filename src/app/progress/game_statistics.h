// The player's progress: a record for each game, the trophies and gems, and what the gems have bought.
// Loaded once by Sync; whoever changes a field calls Flush.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/progress/stats.h"

namespace baize {

class GameStatistics {
 public:
  using Stats = baize::Stats;

  // The numbers of wins that earn a game its five stars.
  static constexpr std::array WIN_STARS{1, 4, 9, 16, 25};
  static constexpr int MAX_STARS = WIN_STARS.size();
  static constexpr int GEMS_PER_WIN = 2;
  static constexpr int FREE_TABLES = 5;
  static constexpr int TABLE_COST = 1000;
  static constexpr int FREE_CARD_BACKS = 6;
  static constexpr int CARD_BACK_COST = 1000;
  static constexpr std::string_view PP_STATS = "GameStats";
  static constexpr std::string_view PP_REWARDS = "UserRewards";

  // Starts from what the preferences hold. A damaged record counts as absent.
  static void Sync();
  static void Flush();

  static std::string PackStats();
  // None when a value is no number or a game stands in the text twice.
  static std::optional<StatsMap> UnpackStats(std::string_view text);
  static std::string PackRewards();
  // Keeps the larger of each counter and every purchase. True when the text had another count or a new purchase.
  static bool UnpackRewards(std::string_view text);

  // Adds an empty record when the game has none.
  static Stats& GetStats(std::string_view gameName) { return allStats[gameName]; }
  // Overwrites the game's record. The caller flushes.
  static Stats& SetWins(std::string_view gameName, const Stats& stats);
  static void RecordStart(std::string_view gameName, bool updateStats);
  // Returns the game's new number of wins.
  static int RecordWin(std::string_view gameName, int64_t gameTime, int score, bool updateStats);

  static int GetWins(std::string_view gameName);
  static int GetStars(int wins);
  static int GetStars(std::string_view gameName) { return GetStars(GetWins(gameName)); }
  static int GetTotalWins() { return allStats.TotalWins(); }
  static int GetTotalStars();
  static int GemsAvailable();

  // "m:ss", or "h:mm:ss" from an hour on; dashes where there is no time to show.
  static std::string FormatTime(int64_t time, bool allowZero);

  static inline StatsMap allStats;
  static inline int userTrophies = 0;
  static inline int userGems = 0;
  static inline int userGemsSpent = 0;
  static inline std::vector<int> unlockedTables;  // in the order of purchase
  static inline std::vector<int> unlockedCardBacks;
  static inline bool anyGameWon = false;
  // Games with a new star that the game list has not shown yet.
  static inline std::vector<std::string> gamesJustWon;

  // Both are called, if set, at the end of every Flush: one for the cloud copies, one for the screens.
  static inline std::function<void(const std::string& statsText, const std::string& rewardsText)> onFlushed;
  static inline std::function<void()> onChanged;
};

}  // namespace baize
