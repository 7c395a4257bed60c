#include "app/progress/achievement.h"

#include <array>

#include "app/progress/game_statistics.h"

namespace baize {

void Achievement::UpdateAll(bool updateCloud, std::span<const std::string> gameKeys) {
  if (!updateCloud || !reportScore) return;

  // Between the trophies and the stars collected, the figure at position n counts the games with at least n stars.
  std::array<int, GOOGLE_LEAD_IDS.size()> figures{GameStatistics::userTrophies};
  int& starsCollected = figures.back();
  for (const std::string& key : gameKeys) {
    const int stars = GameStatistics::GetStars(key);
    for (int level = 1; level <= stars; ++level) ++figures[level];
    starsCollected += stars;
  }
  for (size_t position = 0; position < figures.size(); ++position) {
    reportScore(GOOGLE_LEAD_IDS[position], figures[position]);
  }
}

}  // namespace baize
