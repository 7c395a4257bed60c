/*
 * Passes each call on to two providers, held in a fixed order with Facebook before Android. That
 * order decides which provider a question names and which is first asked to open a view. Loads,
 * saves, reports and flushes go to both, and when neither opens a view the host shows a message
 * instead.
 */
#include "services/social_api.h"

#include <algorithm>

#include "services/social_android.h"
#include "services/social_facebook.h"

namespace baize {

SocialAPI::SocialAPI(const OnlineServices& online, ServicesHost& host)
    : Single(this),
      host(host),
      clouds{std::make_unique<SocialFacebook>(online, host), std::make_unique<SocialAndroid>(online, host)} {
  // The same index is used in both arrays, which lets FirstProviderThat turn a cloud's position
  // into its Provider.
  for (size_t i = 0; i < clouds.size(); ++i) providers[i] = clouds[i]->Init();
}

bool SocialAPI::HasSocialSignIn() const { return std::ranges::any_of(clouds, &SocialCloud::HasSocialSignIn); }

void SocialAPI::LoadProgressData(const RecordReceiver& receiver) {
  for (const auto& cloud : clouds) cloud->LoadProgressData(receiver);
}

void SocialAPI::SaveProgressData(std::string_view data) {
  for (const auto& cloud : clouds) cloud->SaveProgressData(data);
}

void SocialAPI::LoadRewardsData(const RecordReceiver& receiver) {
  for (const auto& cloud : clouds) cloud->LoadRewardsData(receiver);
}

void SocialAPI::SaveRewardsData(std::string_view data) {
  for (const auto& cloud : clouds) cloud->SaveRewardsData(data);
}

bool SocialAPI::HasAchievements() const { return std::ranges::any_of(clouds, &SocialCloud::HasAchievements); }

SocialAPI::Provider SocialAPI::GetAchievementsProvider() const {
  return FirstProviderThat(&SocialCloud::HasAchievements);
}

void SocialAPI::ShowAchievements() {
  // Each cloud is simply tried: one without achievements answers false by default, and the next
  // gets its turn.
  for (const auto& cloud : clouds) {
    if (cloud->ShowAchievements()) return;
  }
  host.ShowMessage("You need to be signed in\nto access the achievements.");
}

void SocialAPI::ReportAchievement(std::string_view id) {
  for (const auto& cloud : clouds) cloud->ReportAchievement(id);
}

void SocialAPI::FlushAchievements() {
  for (const auto& cloud : clouds) cloud->FlushAchievements();
}

bool SocialAPI::HasLeaderboards() const { return std::ranges::any_of(clouds, &SocialCloud::HasLeaderboards); }

SocialAPI::Provider SocialAPI::GetLeaderboardProvider() const {
  return FirstProviderThat(&SocialCloud::HasLeaderboards);
}

void SocialAPI::ShowLeaderboards() { ShowFirstLeaderboardView(&SocialCloud::ShowLeaderboards); }

void SocialAPI::ShowLeaderboard(std::string_view id) {
  // The lambda holds only a view of the id, which is enough because it is called before this
  // method returns.
  ShowFirstLeaderboardView([id](SocialCloud& cloud) { return cloud.ShowLeaderboard(id); });
}

void SocialAPI::ReportScore(std::string_view id, int64_t val) {
  for (const auto& cloud : clouds) cloud->ReportScore(id, val);
}

SocialAPI::Provider SocialAPI::FirstProviderThat(bool (SocialCloud::*offers)() const) const {
  const auto cloud = std::ranges::find_if(clouds, offers);
  // If only the second cloud offers the feature, the distance from the beginning is 1 and
  // providers[1] is the answer.
  return cloud == clouds.end() ? Provider::UNKNOWN : providers[cloud - clouds.begin()];
}

void SocialAPI::ShowFirstLeaderboardView(const std::function<bool(SocialCloud&)>& show) {
  for (const auto& cloud : clouds) {
    // HasLeaderboards is asked first, so `show` is never called on a cloud that has none.
    if (cloud->HasLeaderboards() && show(*cloud)) return;
  }
  host.ShowMessage("You need to be signed in\nto access the leaderboards.");
}

}  // namespace baize
