// The contract of an account provider. A provider overrides what it offers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace baize {

// Takes the plain text of a record, or none for a record that failed its integrity check. It is kept, and called after
// every sign-in, so it must look for itself whether its object still lives.
using RecordReceiver = std::function<void(const std::optional<std::string>& text)>;

class SocialCloud {
 public:
  enum class Provider : int32_t { UNKNOWN, IOS, GOOGLE, AMAZON, STEAM, FACEBOOK, APPLE };

  static constexpr std::string_view SAVE_PROGRESS_FILENAME = "GameProgress";
  static constexpr std::string_view SAVE_REWARDS_FILENAME = "GameRewards";

  virtual ~SocialCloud() = default;

  virtual Provider Init() { return Provider::UNKNOWN; }
  virtual bool HasSocialSignIn() const { return false; }

  virtual void LoadProgressData(const RecordReceiver& /*receiver*/) {}
  virtual void SaveProgressData(std::string_view /*data*/) {}
  virtual void LoadRewardsData(const RecordReceiver& /*receiver*/) {}
  virtual void SaveRewardsData(std::string_view /*data*/) {}

  // Each Show answers whether it opened its view.
  virtual bool HasAchievements() const { return false; }
  virtual bool ShowAchievements() { return false; }
  virtual void ReportAchievement(std::string_view /*id*/) {}
  virtual void FlushAchievements() {}

  virtual bool HasLeaderboards() const { return false; }
  virtual bool ShowLeaderboards() { return false; }
  virtual bool ShowLeaderboard(std::string_view /*id*/) { return false; }
  virtual void ReportScore(std::string_view /*id*/, int64_t /*val*/) {}
};

}  // namespace baize
