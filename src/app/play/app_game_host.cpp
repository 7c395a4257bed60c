/*
 * Passes the engine's events on to statistics, achievements, analytics and the app's panels. After
 * a win, one panel opens: the rating prompt if it is due, else the sign-in prompt, else the won
 * view. The star counts behind both prompts come from the statistics, so the win has to be
 * recorded before they are checked.
 */
#include "app/play/app_game_host.h"

#include "app/main_controller.h"
#include "app/progress/achievement.h"
#include "app/progress/game_statistics.h"
#include "build_settings.h"
#include "core/game_options.h"
#include "core/lang_utils.h"
#include "core/storage.h"
#include "engine/game_factory.h"
#include "platform/platform.h"
#include "services/analytics.h"
#include "services/remote_config.h"
#include "services/social_api.h"

namespace baize {
namespace {

constexpr std::string_view RATEME = "RateMe";

// A remote value sets the number of stars from which a prompt is shown; a negative one turns it off.
bool HasStarsFor(std::string_view promptKey) {
  constexpr int USUAL = 1;
  constexpr int NEVER = -1;
  constexpr int MOST = 999999;
  const int64_t threshold = RemoteConfig::GetConfigLong(promptKey, USUAL, NEVER, MOST);
  // With a threshold of 5, 4 stars are too few and 5 are enough. NEVER needs its own test, as any
  // star count would be above -1.
  return threshold != NEVER && GameStatistics::GetTotalStars() >= threshold;
}

}  // namespace

void AppGameHost::GameEntered(std::string_view deviceClass, std::string_view orientation) {
  Analytics::LogDeviceInfo(deviceClass, orientation);
}

void AppGameHost::FirstMoveMade(const std::string& gameName) {
  GameStatistics::RecordStart(gameName, GameOptions::showStats);
  Analytics::LogStartGame(gameName);
}

void AppGameHost::GameWon(const std::string& gameName, int64_t gameTime, int score) {
  GameStatistics::RecordWin(gameName, gameTime, score, GameOptions::showStats);
  Achievement::UpdateAll(/*updateCloud=*/true, GameFactory::GetAllGames());
  // The order decides which prompt wins when both are due. Each returns true once it has opened
  // its panel, which stops the chain and keeps the won view from opening on top.
  if (!CheckRateMe() && !CheckSocialSignIn()) OpenWonView();
  Analytics::LogFinishGame(gameName);
}

void AppGameHost::OpenGameMenu() { app.OpenGamePopup(Panel::SLIDE_TIME, /*isFinish=*/false); }

void AppGameHost::OpenRules() { app.OpenRulesPanel(); }

void AppGameHost::DismissGamePopup() { app.CloseGamePopup(); }

bool AppGameHost::CheckRateMe() {
  if (!HasStarsFor(RemoteConfig::RATE_ME_STAR_COUNT_PROMPT) || Storage::GetBool(RATEME, false)) return false;
  MessageBoxController& box =
      app.OpenMsgBoxPanel(Panel::SLIDE_TIME, LangUtils::GetString("rateme_text", build_settings::PRODUCT_NAME));
  box.AddButton(LangUtils::GetString("rateme_accept"), [this] { RateMeClicked(); });
  // Both answers must lead to the won view, because GameWon skips it when this prompt is shown.
  box.SetClose(LangUtils::GetString("rateme_reject"), [this] { OpenWonView(); });
  // Stored when the prompt is shown, not when it is answered, so leaving the app without an answer
  // does not bring it back after the next win.
  Storage::SetBool(RATEME, true);
  Storage::Save();
  return true;
}

bool AppGameHost::CheckSocialSignIn() {
  const bool canSignIn =
      Platform::Current().device.HasNetwork() && SocialAPI::inst != nullptr && SocialAPI::inst->HasSocialSignIn();
  // The answer is only read here; as long as it stays unanswered, later wins can ask again.
  const int answer = Storage::GetInt(SocialAPI::SIGN_IN_PROMPT, SocialAPI::PROMPT_UNANSWERED);
  if (!canSignIn || answer != SocialAPI::PROMPT_UNANSWERED) return false;
  if (!HasStarsFor(RemoteConfig::SOCIAL_SIGN_IN_STAR_COUNT_PROMPT)) return false;
  app.OpenSocialPanel(Panel::SLIDE_TIME, /*isFinish=*/true);
  return true;
}

void AppGameHost::RateMeClicked() {
  Platform::Current().device.OpenUrl(std::string("market://details?id=").append(build_settings::STORE_ID));
  OpenWonView();
}

void AppGameHost::OpenWonView() { app.OpenGamePopup(Panel::SLIDE_TIME, /*isFinish=*/true); }

}  // namespace baize
