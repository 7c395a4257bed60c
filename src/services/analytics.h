// The app's few analytics events and attribution milestones, and the switches of their services. Every call may be made
// at any time: without the services it does nothing.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/online/online_services.h"
#include "services/single.h"

namespace baize {

class Analytics : public Single<Analytics> {
 public:
  struct AttributionToken {
    int valueInt;
    std::string_view token;
  };

  explicit Analytics(const OnlineServices& online) : Single(this), online(online) {}

  // Without `allowAnalytics`, recording waits for EnableAnalytics.
  static void Init(bool allowAnalytics);
  static void EnableAnalytics(bool allowAnalytics);
  static void StartAttribution();

  static void LogStartGame(std::string_view gameName);
  static void LogFinishGame(std::string_view gameName);
  static void LogHelpGame(std::string_view gameName);
  static void LogDeviceInfo(std::string_view size, std::string_view orientation);
  static void LogTotalWins(int totalWins);
  static void LogTotalStars(int totalStars);

 private:
  static std::optional<std::string_view> FindAttributionToken(std::span<const AttributionToken> tokenList,
                                                              int findValue);
  static const OnlineServices& Online();
  static void LogEvent(std::string_view name, const AnalyticsService::Parameters& parameters = {});
  static void TrackEvent(std::string_view token);

  OnlineServices online;
};

}  // namespace baize
