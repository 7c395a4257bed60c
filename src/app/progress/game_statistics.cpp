/*
 * Keeps the player's progress in static fields and moves it to and from storage as text. Sync
 * empties the fields and loads them; RecordStart and RecordWin change them and end in Flush, which
 * saves and then calls the listeners. UnpackStats returns a separate map, while UnpackRewards
 * merges straight into the fields. Sync has to run before the first Flush, which would otherwise
 * write empty fields over the stored progress.
 */
#include "app/progress/game_statistics.h"

#include <algorithm>

#include "app/progress/record_text.h"
#include "core/numbers.h"
#include "core/packer.h"
#include "core/storage.h"
#include "core/unix_time.h"

namespace baize {
namespace {

// Calls `visit` with the stored name of each field and the field, in the stored order.
void ForEachField(auto& stats, auto visit) {
  // Packing and reading both go through this list. The names are part of the stored form: after a
  // renaming, old records would load with 0 in that field, because unknown names are skipped.
  visit("wins", stats.wins);
  visit("time", stats.time);
  visit("starts", stats.starts);
  visit("began", stats.began);
  visit("finishes", stats.finishes);
  visit("fastest", stats.fastest);
  visit("bestscore", stats.bestscore);
}

// Pointers to the static fields let Sync, PackRewards and UnpackRewards share one table; a counter
// added here is cleared, stored and merged.
constexpr std::array<std::pair<std::string_view, int*>, 3> REWARD_COUNTERS{{
    {"trophies", &GameStatistics::userTrophies},
    {"gems", &GameStatistics::userGems},
    {"gemsSpent", &GameStatistics::userGemsSpent},
}};
constexpr std::array<std::pair<std::string_view, std::vector<int>*>, 2> REWARD_LISTS{{
    {"unlockedTables", &GameStatistics::unlockedTables},
    {"unlockedCardBacks", &GameStatistics::unlockedCardBacks},
}};

void AppendItem(std::string& list, char delimiter, std::string_view item) {
  if (!list.empty()) list += delimiter;
  list += item;
}

void AppendLine(std::string& text, std::string_view name, const std::string& value) {
  AppendItem(text, PACK_LINE_DELIM, std::string(name) + PACK_INFO_DELIM + value);
}

// A field that is absent stays 0 and an unknown name is ignored, but one unreadable number under a
// known name rejects the whole record.
std::optional<Stats> UnpackRecord(std::string_view properties) {
  Stats stats;
  bool readable = true;
  for (const auto& property : RecordProperties(properties)) {
    // Number is the field's own type, so each value is parsed as int or int64_t to match.
    ForEachField(stats, [&]<typename Number>(std::string_view name, Number& field) {
      if (name != property.first) return;
      const auto number = ParseNumber<Number>(property.second);
      readable = readable && number;
      field = number.value_or(0);
    });
  }
  return readable ? std::optional(stats) : std::nullopt;
}

// True also when the text is behind: with a counter of 5 and the text "3", the counter stays 5 and
// the caller learns that the copies differ. Text that is no number counts as equal.
bool MergeCounter(int& counter, std::string_view text) {
  const int other = ParseNumber<int>(text).value_or(counter);
  const bool differs = other != counter;
  counter = std::max(counter, other);
  return differs;
}

// Adds what is missing at the end: 7, 9 merged with "9;8" gives 7, 9, 8 and returns true. Items
// that only the list has do not count as a difference.
bool MergeList(std::vector<int>& list, std::string_view text) {
  const size_t sizeBefore = list.size();
  for (const std::string_view item : Split(text, PACK_DATA_DELIM)) {
    const auto index = ParseNumber<int>(item);
    if (index && std::ranges::find(list, *index) == list.end()) list.push_back(*index);
  }
  return list.size() != sizeBefore;
}

std::string LoadRecord(std::string_view key) { return Packer::Unpack(Storage::GetString(key)).value_or(""); }

// A period already begun keeps its start, which the merge compares between devices.
void BeginPeriod(Stats& stats) {
  if (stats.began == 0) stats.began = UnixTime::CurrentTimeMillis();
}

std::string TwoDigits(int64_t number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

void GameStatistics::Sync() {
  // Everything is cleared first because unpacking only adds: anyGameWon is or-ed, counters keep
  // their maximum and lists grow, so old values would survive a reload.
  anyGameWon = false;
  gamesJustWon.clear();
  for (const auto& [name, counter] : REWARD_COUNTERS) *counter = 0;
  for (const auto& [name, list] : REWARD_LISTS) list->clear();

  allStats = UnpackStats(LoadRecord(PP_STATS)).value_or(StatsMap{});
  UnpackRewards(LoadRecord(PP_REWARDS));
}

void GameStatistics::Flush() {
  const std::string statsText = PackStats();
  const std::string rewardsText = PackRewards();
  Storage::SetString(PP_STATS, Packer::Pack(statsText));
  Storage::SetString(PP_REWARDS, Packer::Pack(rewardsText));
  Storage::Save();
  // Receives the plain texts, not the packed form that went to storage. Both listeners run after
  // the save.
  if (onFlushed) onFlushed(statsText, rewardsText);
  if (onChanged) onChanged();
}

std::string GameStatistics::PackStats() {
  std::string text;
  for (const auto& [key, stats] : allStats) {
    std::string properties;
    ForEachField(stats, [&](std::string_view name, int64_t field) {
      AppendItem(properties, PACK_DATA_DELIM, std::string(name) + PACK_PROP_DELIM + std::to_string(field));
    });
    AppendLine(text, key, properties);
  }
  return text;
}

std::optional<StatsMap> GameStatistics::UnpackStats(std::string_view text) {
  StatsMap records;
  bool hasWin = false;
  for (const auto& [key, properties] : RecordLines(text)) {
    const auto stats = UnpackRecord(properties);
    // One bad record gives up the whole text, so that a caller does not take over half of it.
    if (!stats || records.Find(key)) return std::nullopt;
    records[key] = *stats;
    hasWin |= stats->wins > 0;
  }
  // Set after the loop, so that a text rejected midway leaves the flag as it was.
  anyGameWon |= hasWin;
  return records;
}

std::string GameStatistics::PackRewards() {
  std::string text;
  for (const auto& [name, counter] : REWARD_COUNTERS) AppendLine(text, name, std::to_string(*counter));
  for (const auto& [name, list] : REWARD_LISTS) {
    std::string indices;
    for (const int index : *list) AppendItem(indices, PACK_DATA_DELIM, std::to_string(index));
    AppendLine(text, name, indices);
  }
  return text;
}

bool GameStatistics::UnpackRewards(std::string_view text) {
  bool differs = false;
  for (const auto& [lineName, value] : RecordLines(text)) {
    for (const auto& [name, counter] : REWARD_COUNTERS) {
      if (name == lineName) differs |= MergeCounter(*counter, value);
    }
    for (const auto& [name, list] : REWARD_LISTS) {
      if (name == lineName) differs |= MergeList(*list, value);
    }
  }
  return differs;
}

Stats& GameStatistics::SetWins(std::string_view gameName, const Stats& stats) {
  // The flag is only ever raised here; overwriting a record with 0 wins does not lower it.
  anyGameWon |= stats.wins > 0;
  return GetStats(gameName) = stats;
}

void GameStatistics::RecordStart(std::string_view gameName, bool updateStats) {
  if (!updateStats) return;
  Stats& stats = GetStats(gameName);
  stats.starts = SaturatingAdd(stats.starts, 1);
  BeginPeriod(stats);
  Flush();
}

int GameStatistics::RecordWin(std::string_view gameName, int64_t gameTime, int score, bool updateStats) {
  // Works on a copy, which SetWins writes back so that anyGameWon is kept up too.
  Stats stats = GetStats(gameName);
  const int starsBefore = GetStars(stats.wins);
  stats.wins = SaturatingAdd(stats.wins, 1);
  stats.time = UnixTime::CurrentTimeMillis();
  stats.bestscore = std::max(stats.bestscore, score);
  // With `updateStats` off, the win, its time and the best score still count; only the figures of
  // the counting period are left alone.
  if (updateStats) {
    stats.finishes = SaturatingAdd(stats.finishes, 1);
    // The game's start is not counted when the statistics were reset or switched on in the middle of it.
    if (stats.starts < stats.finishes) {
      stats.starts = stats.finishes;
      BeginPeriod(stats);
    }
    // A fastest time of 0 means none yet, so the first positive time is taken as it is. A game
    // time of 0 is not recorded.
    if (gameTime > 0 && (stats.fastest <= 0 || gameTime < stats.fastest)) stats.fastest = gameTime;
  }
  SetWins(gameName, stats);

  // The fourth win takes a game from one star to two and lists it; the fifth earns no star and
  // does not.
  if (GetStars(stats.wins) > starsBefore) gamesJustWon.emplace_back(gameName);
  userTrophies = SaturatingAdd(userTrophies, 1);
  userGems = SaturatingAdd(userGems, GEMS_PER_WIN);
  Flush();
  return stats.wins;
}

int GameStatistics::GetWins(std::string_view gameName) {
  const Stats* stats = allStats.Find(gameName);
  return stats ? stats->wins : 0;
}

// Counts the thresholds that are not above `wins`: for 4 wins, upper_bound stops at 9, at position
// 2, so two stars. 0 wins give 0, and 25 or more give 5.
int GameStatistics::GetStars(int wins) {
  return static_cast<int>(std::ranges::upper_bound(WIN_STARS, wins) - WIN_STARS.begin());
}

int GameStatistics::GetTotalStars() {
  int total = 0;
  for (const auto& [key, stats] : allStats) total += GetStars(stats.wins);
  return total;
}

// Neither counter is ever below zero, so the difference fits.
int GameStatistics::GemsAvailable() { return userGems - userGemsSpent; }

// Part seconds are cut off. 3,725,000 ms are 3725 seconds, 62 minutes and 1 hour, which gives
// "1:02:05"; 65,999 ms give "1:05".
std::string GameStatistics::FormatTime(int64_t time, bool allowZero) {
  if (time < 0 || (time == 0 && !allowZero)) return "- : - -";
  const int64_t seconds = time / 1000;
  const int64_t minutes = seconds / 60;
  const int64_t hours = minutes / 60;
  const std::string start = hours > 0 ? std::to_string(hours) + ':' + TwoDigits(minutes % 60) : std::to_string(minutes);
  return start + ':' + TwoDigits(seconds % 60);
}

}  // namespace baize
