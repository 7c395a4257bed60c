// The device's own games account: automatic sign-in, saved games, achievements and leaderboards.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/online/write_outcome.h"

namespace baize {

class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual void SignIn(std::function<void(bool success)> done) = 0;
  virtual bool IsAuthenticated() const = 0;

  // Makes the saved game, empty, when there is none. It must be open before it is read or committed.
  virtual void OpenSavedGame(std::string_view name, std::function<void(bool opened)> done) = 0;
  // Answers none when the read fails.
  virtual void ReadSavedGame(std::string_view name, std::function<void(std::optional<std::string>)> done) = 0;
  // Replaces the saved game, but only while it still holds `read`, which ReadSavedGame answered.
  virtual void CommitSavedGame(std::string_view name, const std::string& read, std::string bytes, Millis playedTime,
                               std::function<void(WriteOutcome)> done) = 0;

  virtual void ReportAchievement(std::string_view id, double percent) = 0;
  virtual void ShowAchievements() = 0;

  virtual void ReportScore(std::string_view id, int64_t score) = 0;
  virtual void ShowLeaderboards() = 0;
  virtual void ShowLeaderboard(std::string_view id) = 0;
};

}  // namespace baize
