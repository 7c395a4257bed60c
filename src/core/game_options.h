// The player's options, a few facts about this installation, and the shape of the screen as the boards read it.
// Loaded once by Sync; whoever changes a stored field calls Flush.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/table_count.h"

namespace baize {

class GameOptions {
 public:
  static constexpr int TABLE_COUNT = DRAWN_TABLES;
  static constexpr int CARD_BACK_COUNT = 20;
  static constexpr int CARD_STYLE_COUNT = 3;
  static constexpr int MAX_VOLUME = 10;

  static void Sync();
  static void Flush();
  static void UpdateScreenStats();
  static float ScreenDensity();

  // The keys of the games played last, the latest first.
  static std::vector<std::string> GetRecentSet();
  static void SetRecentSet(const std::vector<std::string>& keys);

  // Stored, under the keys in game_options.cpp. Each starts at its default, which Sync gives it where nothing is
  // stored.
  static inline int64_t installTime = 0;
  static inline int cardBackNum = 0;
  static inline int cardValueNum = 0;
  static inline int cardSuitNum = 0;
  static inline int tableNum = 0;  // always a table that exists
  static inline bool stockRight = false;
  static inline bool markDone = true;
  static inline bool showDrop = true;
  static inline bool tapMove = true;
  static inline bool autoFlip = false;
  static inline bool autoComplete = true;
  static inline bool hints = true;
  static inline bool winAnim = true;
  static inline bool soundEffects = true;
  static inline int soundVolume = MAX_VOLUME;
  static inline bool showTime = true;
  static inline bool liveTime = false;
  static inline bool showStats = true;
  static inline std::string recentListStr;

  // Stored, and only kept in the record.
  static inline int groupTab = 0;
  static inline int tierNum = 0;
  static inline int rewardNum = 0;
  static inline int intersNoLoadedTier = 4;
  static inline std::string favListStr;

  // Not stored.
  static inline int64_t sessionStartTime = 0;
  static inline bool isNewUser = false;
  static inline bool hasSynced = false;
  static inline bool landscape = false;
  static inline bool mockLandscape = false;  // set while a thumbnail is dealt
  static inline bool isSmallScreen = false;
  static inline bool isLargeScreen = false;
  static inline bool isXLargeScreen = false;
};

}  // namespace baize
