// What became of a write that may replace only the copy that its writer read.
#pragma once

namespace baize {

enum class WriteOutcome {
  WRITTEN,
  // Someone wrote after the read, so nothing was written.
  CHANGED,
  FAILED,
};

}  // namespace baize
