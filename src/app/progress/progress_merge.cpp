/*
 * Folds the cloud's texts into the local progress, then flushes if something was taken over or the
 * cloud lags behind, as Flush also hands the result to onFlushed.
 */
#include "app/progress/progress_merge.h"

#include <algorithm>

#include "app/progress/game_statistics.h"

namespace baize {
namespace {

Stats Merged(const Stats& local, const Stats& cloud) {
  // The counts of the newer period stand, so that a reset on one device holds on all of them.
  Stats merged = cloud.began > local.began ? cloud : local;
  if (cloud.began == local.began) {
    // Starts and finishes are taken as a pair from the side with more starts, never mixed: 10 and
    // 4 here against 12 and 3 there gives 12 and 3.
    if (cloud.starts > local.starts) {
      merged.starts = cloud.starts;
      merged.finishes = cloud.finishes;
    }
    if (cloud.fastest > 0 && (local.fastest <= 0 || cloud.fastest < local.fastest)) merged.fastest = cloud.fastest;
  }
  // These three outlive a reset, so the larger value stands whichever period is newer.
  merged.wins = std::max(local.wins, cloud.wins);
  merged.time = std::max(local.time, cloud.time);
  merged.bestscore = std::max(local.bestscore, cloud.bestscore);
  return merged;
}

}  // namespace

void MergeCloudStats(std::string_view text, std::span<const std::string> gameKeys) {
  const auto cloudStats = GameStatistics::UnpackStats(text);
  if (!cloudStats) return;

  bool changed = false;
  for (const std::string& key : gameKeys) {
    const Stats* cloud = cloudStats->Find(key);
    if (!cloud) continue;
    const Stats* local = GameStatistics::allStats.Find(key);
    const Stats merged = local ? Merged(*local, *cloud) : *cloud;
    if (local && merged == *local) continue;
    GameStatistics::SetWins(key, merged);
    changed = true;
  }
  // Catches wins that only this device has, which leave `changed` false.
  const bool cloudIsBehind = GameStatistics::GetTotalWins() > cloudStats->TotalWins();
  if (changed || cloudIsBehind) GameStatistics::Flush();
}

void MergeCloudRewards(std::string_view text) {
  if (GameStatistics::UnpackRewards(text)) GameStatistics::Flush();
}

}  // namespace baize
