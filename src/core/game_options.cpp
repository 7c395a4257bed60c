#include "core/game_options.h"

#include <algorithm>
#include <array>

#include "core/numbers.h"
#include "core/storage.h"
#include "core/text.h"
#include "core/unix_time.h"

namespace baize {
namespace {

// In density-independent units.
constexpr float LARGE_SCREEN_MIN_SIZE = 500;
constexpr float XLARGE_SCREEN_MIN_SIZE = 760;
constexpr float SMALL_SCREEN_MAX_SIZE = 500;

constexpr std::string_view INSTALL_TIME = "InstallTime";
constexpr std::string_view CARD_BACK = "CardBack";
constexpr std::string_view RECENT_LIST = "RecentListStr";
constexpr std::string_view FAVOURITE_LIST = "FavListStr";
constexpr char LIST_SEPARATOR = ':';

template <typename Value>
struct Option {
  std::string_view key;
  Value* field;
  Value defaultValue;
};

constexpr auto NUMBERS = std::to_array<Option<int>>({
    {"GroupTab", &GameOptions::groupTab, 0},
    {CARD_BACK, &GameOptions::cardBackNum, 0},
    {"TierNum", &GameOptions::tierNum, 0},
    {"CardValueNum", &GameOptions::cardValueNum, 0},
    {"CardSuitNum", &GameOptions::cardSuitNum, 0},
    {"TableNum", &GameOptions::tableNum, 0},
    {"RewardNum", &GameOptions::rewardNum, 0},
    {"SoundVolume", &GameOptions::soundVolume, GameOptions::MAX_VOLUME},
    {"IntersNoLoadedTier", &GameOptions::intersNoLoadedTier, 4},
});

constexpr auto SWITCHES = std::to_array<Option<bool>>({
    {"StockRight", &GameOptions::stockRight, false},
    {"MarkDone", &GameOptions::markDone, true},
    {"ShowDrop", &GameOptions::showDrop, true},
    {"TapMove", &GameOptions::tapMove, true},
    {"AutoFlip", &GameOptions::autoFlip, false},
    {"AutoComp", &GameOptions::autoComplete, true},
    {"Hints", &GameOptions::hints, true},
    {"WinAnim", &GameOptions::winAnim, true},
    {"SoundEffects", &GameOptions::soundEffects, true},
    {"ShowTime", &GameOptions::showTime, true},
    {"LiveTime", &GameOptions::liveTime, false},
    {"ShowStats", &GameOptions::showStats, true},
});

}  // namespace

void GameOptions::Sync() {
  sessionStartTime = UnixTime::CurrentTimeSecs();
  installTime = ParseNumber<int64_t>(Storage::GetString(INSTALL_TIME, std::to_string(sessionStartTime))).value_or(0);
  isNewUser = Storage::GetInt(CARD_BACK, -1) == -1;
  for (const auto& option : NUMBERS) *option.field = Storage::GetInt(option.key, option.defaultValue);
  for (const auto& option : SWITCHES) *option.field = Storage::GetBool(option.key, option.defaultValue);
  tableNum = IndexOrZero(tableNum, TABLE_COUNT);
  soundVolume = std::clamp(soundVolume, 0, MAX_VOLUME);
  recentListStr = Storage::GetString(RECENT_LIST);
  favListStr = Storage::GetString(FAVOURITE_LIST);
  hasSynced = true;
  UpdateScreenStats();
}

void GameOptions::Flush() {
  Storage::SetString(INSTALL_TIME, std::to_string(installTime));
  for (const auto& option : NUMBERS) Storage::SetInt(option.key, *option.field);
  for (const auto& option : SWITCHES) Storage::SetBool(option.key, *option.field);
  Storage::SetString(RECENT_LIST, recentListStr);
  Storage::SetString(FAVOURITE_LIST, favListStr);
  Storage::Save();
}

void GameOptions::UpdateScreenStats() {
  const ScreenMetrics screen = Platform::Current().device.Screen();
  const float shorter = static_cast<float>(std::min(screen.width, screen.height)) / ScreenDensity();
  const float longer = static_cast<float>(std::max(screen.width, screen.height)) / ScreenDensity();
  isLargeScreen = shorter >= LARGE_SCREEN_MIN_SIZE;
  isXLargeScreen = shorter >= XLARGE_SCREEN_MIN_SIZE;
  isSmallScreen = longer <= SMALL_SCREEN_MAX_SIZE;
  landscape = screen.IsLandscape() || mockLandscape;
}

float GameOptions::ScreenDensity() {
  const float dpi = Platform::Current().device.Screen().dpi;
  if (dpi < 135) return 0.75F;
  if (dpi < 200) return 1;
  if (dpi < 270) return 1.5F;
  return static_cast<float>(RoundEven(dpi / 160));
}

std::vector<std::string> GameOptions::GetRecentSet() {
  std::vector<std::string> keys;
  for (const std::string_view key : Split(recentListStr, LIST_SEPARATOR)) {
    if (!key.empty()) keys.emplace_back(key);
  }
  return keys;
}

void GameOptions::SetRecentSet(const std::vector<std::string>& keys) {
  recentListStr.clear();
  for (const std::string& key : keys) {
    if (!recentListStr.empty()) recentListStr += LIST_SEPARATOR;
    recentListStr += key;
  }
  Flush();
}

}  // namespace baize
