// One installation's services floor on the embedded services, with the screens replaced by notes of what they were
// asked.
#pragma once

#include <utility>

#include "services/services.h"
#include "services/social_facebook.h"
#include "support/headless_test.h"
#include "support/services_file.h"
#include "support/temporary_folder.h"

namespace baize {

// Both interfaces write to the one list `shown`, so a test can check the order in which the
// screens were asked. The account form and the consent answer are kept instead, for the test to
// act on itself.
struct NotedScreens final : ServiceSheets, ServicesHost {
  // Here `shown` is the parameter, which hides the list of that name. Only the address is kept, so
  // the form must still exist when a test submits through it.
  void ShowAccountSheet(AccountForm& shown) override { form = &shown; }
  void ShowConsentSheet(std::function<void(bool)> answer) override { consent = std::move(answer); }
  void ShowAdInspector() override { shown.emplace_back("inspector"); }
  void ShowLeaderboard(std::string_view id) override { shown.emplace_back(id); }
  void FillLeaderboard(std::string_view /*id*/, const std::optional<std::vector<Standing>>& standings) override {
    // Without standings value() throws, which fails the test. Rank 1, player "ann", score 300 and
    // isSelf become "1 ann 300 *".
    for (const auto& [rank, player, score, isSelf] : standings.value()) {
      shown.push_back(std::to_string(rank) + " " + player + " " + std::to_string(score) + (isSelf ? " *" : ""));
    }
  }
  void ShowAchievements() override { shown.emplace_back("achievements"); }
  void FillAchievements(const std::optional<std::vector<std::string>>& achieved) override {
    for (const std::string& id : achieved.value()) shown.push_back(id);
  }

  void UpdateButtons() override {}
  void RefreshSignIn() override {}
  void ShowMessage(std::string_view text) override { shown.emplace_back(text); }

  AccountForm* form = nullptr;
  std::function<void(bool)> consent;
  std::vector<std::string> shown;
};

class ServicesTest : public HeadlessTest {
 protected:
  using Action = AccountForm::Action;
  using Outcome = AccountForm::Outcome;

  // Starts the app, or starts it again, as far as the services can tell. Nothing has been answered yet.
  void Start(const std::function<void(OnlineServices&)>& alter = {}) {
    // The services are built from `online` and `screens`, so the old ones end before either is
    // replaced.
    services.reset();
    screens = {};
    progress.clear();
    rewards.clear();
    // The folder in `options` is the same at each start, so what one run left on disk is there for
    // the next.
    embedded.emplace(options, headless.platform, screens);
    online = embedded->Interfaces();
    // Must come before the services are built, so that they start with the altered interfaces.
    if (alter) alter(online);
    services.emplace(online, screens);
    Analytics::Init(!RegionNeedsConsent(headless.device.region));
    Social().LoadProgressData([this](const auto& text) { progress.push_back(text.value_or("(damaged)")); });
    Social().LoadRewardsData([this](const auto& text) { rewards.push_back(text.value_or("(damaged)")); });
  }

  void Launch(const std::function<void(OnlineServices&)>& alter = {}) {
    Start(alter);
    Settle();
  }

  // Until nothing waits any more, which also shows that nothing polls.
  void Settle() {
    embedded->Settle();
    // A step may ask the services for more, and their answer may bring a new step, so the two take
    // turns. Anything that kept scheduling itself would hold the test here for good.
    while (headless.platform.loop.NextDue()) {
      headless.Advance(FrameLoop::FRAME_TIME);
      embedded->Settle();
    }
  }

  std::optional<Outcome> Submit(Action action, const std::string& name, const std::string& password = "open sesame") {
    std::optional<Outcome> outcome;
    // The answer is written to a local by reference, so it has to arrive before this returns. If
    // Settle brings none, the caller gets nullopt.
    screens.form->Submit(action, name, password, [&outcome](Outcome answer) { outcome = answer; });
    EXPECT_EQ(outcome, std::nullopt) << "answered inside the call";
    Settle();
    return outcome;
  }

  // The form must be shown within LogIn, since Submit uses it at once. A failed ASSERT_EQ leaves
  // this method only, not the calling test, and keeps the old form pointer.
  void LogIn(Action action, const std::string& name) {
    SocialFacebook::inst->LogIn();
    ASSERT_EQ(Submit(action, name), Outcome::SIGNED_IN);
    screens.form = nullptr;
  }

  void Save(std::string_view progressText, std::string_view rewardsText) {
    Social().SaveProgressData(progressText);
    Social().SaveRewardsData(rewardsText);
    Settle();
  }

  static SocialAPI& Social() { return *SocialAPI::inst; }
  std::vector<std::string> Query(const std::string& sql) const { return QueryServices(options.folder, sql); }

  TemporaryFolder folder;
  // Reads `folder`, so it has to be declared after it. Members end in reverse order: the services
  // first, then the embedded ones, and the folder is removed last.
  EmbeddedServices::Options options{
      .folder = folder.path / "services", .player = "ann", .passwordIterations = 10, .lockPatience = Millis(20)};
  NotedScreens screens;
  // What the two receivers were given since the start.
  std::vector<std::string> progress;
  std::vector<std::string> rewards;
  std::optional<EmbeddedServices> embedded;
  OnlineServices online;
  std::optional<Services> services;
};

}  // namespace baize
