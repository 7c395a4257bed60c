/*
 * Searches the records one by one, comparing keys, and adds new ones at the end of the deque,
 * which leaves references to the others valid. The total of wins stops at the limit instead of
 * overflowing.
 */
#include "app/progress/stats.h"

#include <algorithm>

#include "core/numbers.h"

namespace baize {

const Stats* StatsMap::Find(std::string_view key) const {
  const auto found = std::ranges::find(records, key, &Record::first);
  return found == records.end() ? nullptr : &found->second;
}

Stats& StatsMap::operator[](std::string_view key) {
  const auto found = std::ranges::find(records, key, &Record::first);
  return found == records.end() ? records.emplace_back(key, Stats{}).second : found->second;
}

int StatsMap::TotalWins() const {
  int total = 0;
  for (const auto& [key, stats] : records) total = SaturatingAdd(total, stats.wins);
  return total;
}

}  // namespace baize
