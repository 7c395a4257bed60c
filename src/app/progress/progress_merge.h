// Merges the cloud's copies of the player's progress into GameStatistics, and flushes when either side has something
// to learn. This is how progress from another device, or from before a reinstall, comes back.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace baize {

// Takes over the records of `gameKeys` only. A text that cannot be read whole changes nothing.
void MergeCloudStats(std::string_view text, std::span<const std::string> gameKeys);
void MergeCloudRewards(std::string_view text);

}  // namespace baize
