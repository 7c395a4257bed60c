/*
 * Moves the player's options between the static fields of GameOptions and Storage. NUMBERS and
 * SWITCHES pair keys with fields, and Sync and Flush both walk them, while the install time and
 * the two lists are handled one by one. Sync must run before Flush, which writes the stored fields
 * as they stand and would otherwise put the starting values over the record. The screen facts are
 * not stored: UpdateScreenStats derives them from the device.
 */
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
};

// A new entry here or in SWITCHES is loaded, stored and given its default with no further code.
// Renaming a key loses what is stored under it.
constexpr auto NUMBERS = std::to_array<Option<int>>({
    {"GroupTab", &GameOptions::groupTab},
    {CARD_BACK, &GameOptions::cardBackNum},
    {"TierNum", &GameOptions::tierNum},
    {"CardValueNum", &GameOptions::cardValueNum},
    {"CardSuitNum", &GameOptions::cardSuitNum},
    {"TableNum", &GameOptions::tableNum},
    {"RewardNum", &GameOptions::rewardNum},
    {"SoundVolume", &GameOptions::soundVolume},
    {"IntersNoLoadedTier", &GameOptions::intersNoLoadedTier},
});

constexpr auto SWITCHES = std::to_array<Option<bool>>({
    {"StockRight", &GameOptions::stockRight},
    {"MarkDone", &GameOptions::markDone},
    {"ShowDrop", &GameOptions::showDrop},
    {"TapMove", &GameOptions::tapMove},
    {"AutoFlip", &GameOptions::autoFlip},
    {"AutoComp", &GameOptions::autoComplete},
    {"Hints", &GameOptions::hints},
    {"WinAnim", &GameOptions::winAnim},
    {"SoundEffects", &GameOptions::soundEffects},
    {"ShowTime", &GameOptions::showTime},
    {"LiveTime", &GameOptions::liveTime},
    {"ShowStats", &GameOptions::showStats},
});

// Each field starts at its option's default, which it takes again wherever nothing is stored.
template <typename Value, size_t COUNT>
std::array<Value, COUNT> FirstValues(const std::array<Option<Value>, COUNT>& options) {
  std::array<Value, COUNT> values{};
  std::ranges::transform(options, values.begin(), [](const Option<Value>& option) { return *option.field; });
  return values;
}
// Copied at program start, while the fields still hold their initial values; a second Sync would
// otherwise fall back to what the first one loaded.
const auto NUMBER_DEFAULTS = FirstValues(NUMBERS);
const auto SWITCH_DEFAULTS = FirstValues(SWITCHES);

}  // namespace

void GameOptions::Sync() {
  sessionStartTime = UnixTime::CurrentTimeSecs();
  // Without a stored time the installation counts as made now; a stored text that is no number
  // gives 0.
  installTime = ParseNumber<int64_t>(Storage::GetString(INSTALL_TIME, std::to_string(sessionStartTime))).value_or(0);
  // Flush stores the card back with all the rest, so a record without this key has not been
  // flushed yet.
  isNewUser = Storage::GetInt(CARD_BACK, -1) == -1;
  for (size_t index = 0; index < NUMBERS.size(); ++index) {
    *NUMBERS[index].field = Storage::GetInt(NUMBERS[index].key, NUMBER_DEFAULTS[index]);
  }
  for (size_t index = 0; index < SWITCHES.size(); ++index) {
    *SWITCHES[index].field = Storage::GetBool(SWITCHES[index].key, SWITCH_DEFAULTS[index]);
  }
  // With 22 tables a stored 21 stays, and 22 becomes 0.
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
  // A screen of 1080 by 1920 pixels at 420 dpi has density 3, so it measures 360 by 640 units and
  // is neither large nor small.
  const float shorter = static_cast<float>(std::min(screen.width, screen.height)) / ScreenDensity();
  const float longer = static_cast<float>(std::max(screen.width, screen.height)) / ScreenDensity();
  isLargeScreen = shorter >= LARGE_SCREEN_MIN_SIZE;
  isXLargeScreen = shorter >= XLARGE_SCREEN_MIN_SIZE;
  isSmallScreen = longer <= SMALL_SCREEN_MAX_SIZE;
  landscape = screen.IsLandscape() || mockLandscape;
}

// Even a dpi of 0 gives 0.75, so UpdateScreenStats does not divide by zero.
float GameOptions::ScreenDensity() {
  const float dpi = Platform::Current().device.Screen().dpi;
  if (dpi < 135) return 0.75F;
  if (dpi < 200) return 1;
  if (dpi < 270) return 1.5F;
  // 400 dpi is 2.5 and gives 2; 560 dpi is 3.5 and gives 4.
  return static_cast<float>(RoundEven(dpi / 160));
}

std::vector<std::string> GameOptions::GetRecentSet() {
  std::vector<std::string> keys;
  // Splitting an empty list gives one empty part, which must not become a key.
  for (const std::string_view key : Split(recentListStr, LIST_SEPARATOR)) {
    if (!key.empty()) keys.emplace_back(key);
  }
  return keys;
}

// A key may not contain ':', or GetRecentSet would take it apart. Stores the whole record, not the
// list alone.
void GameOptions::SetRecentSet(const std::vector<std::string>& keys) {
  recentListStr.clear();
  for (const std::string& key : keys) {
    if (!recentListStr.empty()) recentListStr += LIST_SEPARATOR;
    recentListStr += key;
  }
  Flush();
}

}  // namespace baize
