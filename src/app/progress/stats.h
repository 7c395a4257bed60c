// What is counted for one game, and the map that holds these records in the order in which they are stored.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

namespace baize {

struct Stats {
  int wins = 0;
  int64_t time = 0;     // Unix milliseconds of the last win
  int starts = 0;       // since `began`
  int64_t began = 0;    // Unix milliseconds at which the counting period began; 0 while it has not
  int finishes = 0;     // wins since `began`
  int64_t fastest = 0;  // milliseconds of play; 0 for none
  int bestscore = 0;

  // Ends the counting period. The wins, and so the stars, stay.
  void ResetStats() { began = fastest = starts = finishes = 0; }

  bool operator==(const Stats&) const = default;
};

// Enumerates in the order in which the keys were first added. A record never moves, so references to it stay good.
class StatsMap {
 public:
  // Null when the key has no record.
  const Stats* Find(std::string_view key) const;
  // Adds an empty record when the key has none.
  Stats& operator[](std::string_view key);
  int TotalWins() const;

  // NOLINTBEGIN(readability-identifier-naming): the language fixes these names
  auto begin() { return records.begin(); }
  auto end() { return records.end(); }
  auto begin() const { return records.begin(); }
  auto end() const { return records.end(); }
  // NOLINTEND(readability-identifier-naming)

 private:
  using Record = std::pair<std::string, Stats>;

  std::deque<Record> records;
};

}  // namespace baize
