// The one door to the player's accounts. It can do what any provider can, hands loads and saves to all of them, and
// shows the first view that opens. Callers skip their call while `inst` is null.
#pragma once

#include <array>
#include <memory>

#include "platform/online/online_services.h"
#include "services/services_host.h"
#include "services/single.h"
#include "services/social_cloud.h"

namespace baize {

class SocialAPI : public Single<SocialAPI> {
 public:
  using Provider = SocialCloud::Provider;

  // The preference that holds the player's answer to the offer to sign in.
  static constexpr std::string_view SIGN_IN_PROMPT = "SocialSignInPrompt";
  static constexpr int PROMPT_UNANSWERED = 0;
  static constexpr int PROMPT_DECLINED = -1;
  static constexpr int PROMPT_SIGNED_IN = 1;

  SocialAPI(const OnlineServices& online, ServicesHost& host);

  bool HasSocialSignIn() const;

  void LoadProgressData(const RecordReceiver& receiver);
  void SaveProgressData(std::string_view data);
  void LoadRewardsData(const RecordReceiver& receiver);
  void SaveRewardsData(std::string_view data);

  bool HasAchievements() const;
  Provider GetAchievementsProvider() const;
  void ShowAchievements();
  void ReportAchievement(std::string_view id);
  void FlushAchievements();

  bool HasLeaderboards() const;
  Provider GetLeaderboardProvider() const;
  void ShowLeaderboards();
  void ShowLeaderboard(std::string_view id);
  void ReportScore(std::string_view id, int64_t val);

 private:
  static constexpr size_t CLOUD_COUNT = 2;

  Provider FirstProviderThat(bool (SocialCloud::*offers)() const) const;
  void ShowFirstLeaderboardView(const std::function<bool(SocialCloud&)>& show);

  ServicesHost& host;
  std::array<std::unique_ptr<SocialCloud>, CLOUD_COUNT> clouds;
  // What each of the clouds answered to Init.
  std::array<Provider, CLOUD_COUNT> providers{};
};

}  // namespace baize
