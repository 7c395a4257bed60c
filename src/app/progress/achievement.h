// The seven figures of the player's progress that go to the leaderboards after every win: the trophies, the number of
// games with at least one to five stars, and the stars collected.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "build_settings.h"

namespace baize {

class Achievement {
 public:
  // In the order of the figures.
  static constexpr auto GOOGLE_LEAD_IDS = build_settings::LEADERBOARD_IDS;

  // Only the games of `gameKeys` count.
  static void UpdateAll(bool updateCloud, std::span<const std::string> gameKeys);

  // Set by whoever connects the leaderboards. Nothing is reported without it.
  static inline std::function<void(std::string_view id, int64_t figure)> reportScore;
};

}  // namespace baize
