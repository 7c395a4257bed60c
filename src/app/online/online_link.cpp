/*
 * Connects the app's progress with the online accounts for as long as the link lives. The
 * constructor starts the services, hooks up the outgoing saves and scores, and then asks for the
 * stored copies to merge. The host overrides carry news from the services back to the panels and
 * the content area.
 */
#include "app/online/online_link.h"

#include "app/main_controller.h"
#include "app/panels/privacy_controller.h"
#include "app/progress/achievement.h"
#include "app/progress/game_statistics.h"
#include "app/progress/progress_merge.h"
#include "engine/game_factory.h"

namespace baize {
namespace {

void OnProgressDataLoaded(const std::optional<std::string>& text) {
  // No text means no merge, so the local statistics stay as they are.
  if (text) MergeCloudStats(*text, GameFactory::GetAllGames());
}

void OnRewardsDataLoaded(const std::optional<std::string>& text) {
  if (text) MergeCloudRewards(*text);
}

}  // namespace

OnlineLink::OnlineLink(MainController& app, const OnlineServices& online) : app(app), services(online, *this) {
  Analytics::Init(/*allowAnalytics=*/!PrivacyController::TreatAsEU());

  // Read in the body because the services member has been built by then.
  SocialAPI& social = *SocialAPI::inst;
  GameStatistics::onFlushed = [&social](const std::string& statsText, const std::string& rewardsText) {
    social.SaveProgressData(statsText);
    social.SaveRewardsData(rewardsText);
  };
  Achievement::reportScore = [&social](std::string_view id, int64_t figure) {
    if (social.GetAchievementsProvider() == SocialAPI::Provider::GOOGLE) social.ReportScore(id, figure);
  };
  // The hooks above are set first, so progress flushed during a merge already goes out.
  social.LoadProgressData(OnProgressDataLoaded);
  social.LoadRewardsData(OnRewardsDataLoaded);
  // The list depends on a remote value.
  app.contentArea.UpdateDisplay();
}

OnlineLink::~OnlineLink() {
  // This body runs before the services member is destroyed, so the hooks are gone before it is.
  GameStatistics::onFlushed = nullptr;
  Achievement::reportScore = nullptr;
}

void OnlineLink::UpdateButtons() { app.contentArea.UpdateButtons(); }

void OnlineLink::RefreshSignIn() { emit app.socialPanel.changed(); }

// No button is added, so the box shows just its middle one, which closes it.
void OnlineLink::ShowMessage(std::string_view text) { app.OpenMsgBoxPanel(Panel::SLIDE_TIME, text); }

}  // namespace baize
