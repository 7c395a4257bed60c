/*
 * Checks what analytics, attribution and crash reporting store, and that they store it only when
 * the region or the player's answer allows it. The region is set before a launch, the answer is
 * given through the consent form that the fake screens keep, and rows are read back from the
 * services file. An answer outlives launches, so the steps within a test build on one another.
 */
#include <stdexcept>

#include "services/services_test.h"

namespace baize {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class RecordingTest : public ServicesTest {
 protected:
  // What one event of each service leaves behind.
  std::vector<std::string> RecordSomething() {
    // Five wins is a milestone for both services, so a single call leaves one row in each table.
    Analytics::LogTotalWins(5);
    Settle();
    std::vector<std::string> rows =
        Query("SELECT name FROM analytics_events UNION ALL SELECT event_token FROM attribution_events");
    // Clears the tables, so that each call of this helper returns only the rows it caused itself.
    OpenServicesFile(options.folder).exec("DELETE FROM analytics_events; DELETE FROM attribution_events");
    return rows;
  }
  void AnswerConsent(bool accepted) {
    ASSERT_TRUE(screens.consent);
    // Empties the stored callback before running it, so that a form seen later must be a new one.
    std::exchange(screens.consent, {})(accepted);
    Settle();
  }
  [[noreturn]] void LaunchAndCrash() {
    Launch();
    // An exception that leaves a thread's function ends the process, whereas one thrown in the
    // test's own thread would be caught by the test framework. The abort below is not reached.
    std::thread([] { throw std::runtime_error("out of cards"); }).join();
    std::abort();
  }

  // In the order of the query above: the analytics name first, then the attribution token for the
  // same milestone.
  const std::vector<std::string> recorded{"total_5_wins", std::string(build_settings::ATTRIBUTION_WIN_TOKENS[0])};
};

TEST_F(RecordingTest, EventsCarryTheirParameters) {
  Launch();
  Analytics::LogStartGame("King's Way");
  Analytics::LogFinishGame("Golf");
  Analytics::LogHelpGame("Golf");
  Analytics::LogDeviceInfo("Phone", "Portrait");
  // The relaunch adds to the same file. Only the last row is affected by the missing installer,
  // which is stored as "unknown".
  options.installer.reset();
  Launch();
  Analytics::LogDeviceInfo("Tablet", "Landscape");
  Settle();
  EXPECT_THAT(Query("SELECT name, parameters FROM analytics_events"),
              ElementsAre(R"(start|{"game":"King's Way"})", R"(finish|{"game":"Golf"})", R"(help|{"game":"Golf"})",
                          R"(device|{"size":"Phone","orientation":"Portrait","installer_package":")" +
                              std::string(build_settings::INSTALLER_NAME) + "\"}",
                          R"(device|{"size":"Tablet","orientation":"Landscape","installer_package":"unknown"})"));
}

TEST_F(RecordingTest, OnlyMilestonesAreLogged) {
  Launch();
  // The neighbours 4, 6 and 21 leave nothing, so a milestone counts only when the total equals it,
  // not once it has been passed.
  for (const int wins : {0, 4, 5, 6, 20, 21}) Analytics::LogTotalWins(wins);
  for (const int stars : {2, 3, 10, 11}) Analytics::LogTotalStars(stars);
  Settle();
  EXPECT_THAT(Query("SELECT name FROM analytics_events"),
              ElementsAre("total_5_wins", "total_20_wins", "total_2_stars", "total_3_stars", "total_10_stars"));
  const auto& wins = build_settings::ATTRIBUTION_WIN_TOKENS;
  const auto& stars = build_settings::ATTRIBUTION_STAR_TOKENS;
  // The three star milestones that analytics recorded leave only two attribution rows.
  EXPECT_THAT(Query("SELECT event_token FROM attribution_events"), ElementsAre(wins[0], wins[1], stars[1], stars[3]));
}

TEST_F(RecordingTest, OutsideTheListedRegionsNobodyIsAsked) {
  // "de" in lower case counts as unlisted although "DE" is listed: the region is compared exactly.
  for (const char* region : {"US", "CH", "de"}) {
    headless.device.region = region;
    Launch();
    EXPECT_FALSE(screens.consent);
    EXPECT_FALSE(AdsConsent::CanChangeConsent());
    EXPECT_EQ(RecordSomething(), recorded);
  }
}

TEST_F(RecordingTest, InTheListedRegionsRecordingFollowsTheAnswer) {
  headless.device.region = "GB";
  Start();
  headless.Advance(500ms);
  // Half a second in, the form is not up yet. It appears while RecordSomething settles, in time
  // for AnswerConsent, and nothing is recorded until it is answered.
  EXPECT_FALSE(screens.consent);
  EXPECT_THAT(RecordSomething(), IsEmpty());
  AnswerConsent(/*accepted=*/true);
  EXPECT_EQ(RecordSomething(), recorded);

  Launch();
  // The stored acceptance is used, so the relaunch neither asks again nor delays recording.
  EXPECT_FALSE(screens.consent);
  EXPECT_EQ(RecordSomething(), recorded);
  AdsConsent::ChangeConsent();
  AnswerConsent(/*accepted=*/false);
  EXPECT_THAT(RecordSomething(), IsEmpty());

  // A refusal also holds abroad.
  for (const char* region : {"GB", "US"}) {
    headless.device.region = region;
    Launch();
    EXPECT_FALSE(screens.consent);
    // The choice stays open in the US as well once an answer is stored, unlike on an installation
    // that was never asked.
    EXPECT_TRUE(AdsConsent::CanChangeConsent());
    EXPECT_THAT(RecordSomething(), IsEmpty());
  }
  AdsConsent::ChangeConsent();
  AnswerConsent(/*accepted=*/true);
  // Recording resumes in the running services, without another launch.
  EXPECT_EQ(RecordSomething(), recorded);
}

TEST_F(RecordingTest, ACrashIsReportedOnlyWhileRecording) {
  headless.device.region = "DE";
  // The crash happens in a child process, so the test lives on to read the file. In DE nobody has
  // answered the form, so the crash leaves no report.
  EXPECT_DEATH(LaunchAndCrash(), "out of cards");
  EXPECT_THAT(Query("SELECT message FROM crash_reports"), IsEmpty());
  headless.device.region = "US";
  EXPECT_DEATH(LaunchAndCrash(), "out of cards");
  EXPECT_THAT(Query("SELECT message FROM crash_reports"), ElementsAre("out of cards"));
}

TEST_F(RecordingTest, TheInspectorOpensOnceConsentHasStartedTheAdverts) {
  headless.device.region = "FR";
  Launch();
  // Consent is still open, so the adverts have not started and a message is shown instead of the
  // inspector.
  AdvertController::TestingAdverts();
  AnswerConsent(/*accepted=*/true);
  AdvertController::TestingAdverts();
  Settle();
  EXPECT_THAT(screens.shown, ElementsAre("Not yet done", "inspector"));
}

}  // namespace
}  // namespace baize
