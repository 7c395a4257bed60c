// What became of a write that may replace only the copy that its writer read.
#pragma once

namespace baize {

enum class WriteOutcome {
  WRITTEN,
  // Someone wrote after the read, so nothing was written.
  CHANGED,
  FAILED,
};

// A write that keeps being overtaken gives up after this many rounds, so that what waits behind it goes on.
inline constexpr int MOST_WRITE_ROUNDS = 10;

// Whether to read the copy that overtook the write, merge it and write again.
constexpr bool WriteAgain(WriteOutcome outcome, int round) {
  return outcome == WriteOutcome::CHANGED && round < MOST_WRITE_ROUNDS;
}

}  // namespace baize
