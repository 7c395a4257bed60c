/*
 * Takes services away, lets them throw, or damages, blocks or locks their file, and checks that
 * the game's calls still return and that the remaining features keep working. One fixture helper
 * makes the calls that need no launched services; the other launches, makes those calls too and
 * expects every account and store to be off. Later tests put several users on one file to see
 * which writes survive.
 */
#include <fstream>
#include <list>
#include <stdexcept>

#include "services/services_test.h"

namespace baize {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Being marked as never returning lets the overrides below use it in place of a return value.
[[noreturn]] void Fail() { throw std::runtime_error("out of order"); }

// Services whose every call throws.
struct OutOfOrder final : SocialLogin, RemoteValues, ConsentService, AdvertService {
  void Start(std::function<void()> /*started*/) override { Fail(); }
  // The exception among these overrides: it answers, and reports a login that has not started.
  bool HasStarted() const override { return false; }
  void ActivateApp() override { Fail(); }
  void LogIn(std::span<const std::string_view> /*asked*/, std::function<void(const Result&)> /*done*/) override {
    Fail();
  }
  bool IsLoggedIn() const override { Fail(); }
  void LogOut() override { Fail(); }

  void FetchAndActivate() override { Fail(); }
  void OnUpdate(std::function<void()> /*handler*/) override { Fail(); }
  std::vector<std::string> Keys() const override { Fail(); }
  int64_t GetLong(std::string_view /*key*/) const override { Fail(); }
  bool GetBool(std::string_view /*key*/) const override { Fail(); }

  void CheckConsent(Receiver& /*receiver*/) override { Fail(); }
  bool CanChangeConsent() const override { Fail(); }
  void ChangeConsent() override { Fail(); }

  void OpenInspector(std::function<void(std::optional<std::string>)> /*done*/) override { Fail(); }
};

class FailureTest : public ServicesTest {
 protected:
  // Uses nothing of the fixture, so it also works before any launch. With no values to read, the
  // configuration calls must give back their defaults, here 1 and true.
  static void UseTheClassWideCalls() {
    Analytics::LogStartGame("Golf");
    Analytics::LogTotalStars(1);
    EXPECT_EQ(RemoteConfig::GetConfigLong(RemoteConfig::RATE_ME_STAR_COUNT_PROMPT, 1, -1, 9), 1);
    EXPECT_TRUE(RemoteConfig::GetConfigBool(RemoteConfig::HIDE_STARS, true));
    EXPECT_FALSE(AdsConsent::CanChangeConsent());
    AdsConsent::ChangeConsent();
    AdvertController::TestingAdverts();
  }
  // The launch itself must get through without an exception. The form still opens, but creating an
  // account ends in UNAVAILABLE, and the empty preferences show that no sign-in was remembered.
  void ExpectOnlyTheServicesToBeOff() {
    Launch();
    UseTheClassWideCalls();
    Save("progress", "rewards");
    SocialFacebook::inst->LogIn();
    EXPECT_EQ(Submit(Action::CREATE, "Ann"), Outcome::UNAVAILABLE);
    EXPECT_FALSE(Social().HasLeaderboards());
    EXPECT_THAT(progress, IsEmpty());
    EXPECT_THAT(preferences.committed, IsEmpty());
  }
  std::filesystem::path File() const { return options.folder / EmbeddedServices::FILE_NAME; }
};

TEST_F(FailureTest, CallsAreHarmlessWhileNoServicesExist) {
  // Confirms that nothing has been launched yet, without which the calls below would prove
  // nothing.
  EXPECT_EQ(SocialAPI::inst, nullptr);
  Analytics::Init(/*allowAnalytics=*/true);
  UseTheClassWideCalls();
}

TEST_F(FailureTest, EachServiceMayFailWithoutTheOthers) {
  // One bit for each feature, so that losses can be combined: analytics costs EVENTS | ATTRIBUTION
  // = 12, which leaves 31 & ~12 = 19 to be found working.
  enum Feature { ACCOUNT = 1, SAVED_GAMES = 2, EVENTS = 4, ATTRIBUTION = 8, INSPECTOR = 16, ALL = 31 };
  OutOfOrder broken;
  // Pairs each missing or throwing service with the features that go with it. A 0 means that none
  // of the five features may suffer, as with the crash reporter and the remote values.
  const std::vector<std::pair<std::function<void(OnlineServices&)>, int>> losses{
      {[](auto& online) { online.socialLogin = nullptr; }, ACCOUNT},
      {[&](auto& online) { online.socialLogin = &broken; }, ACCOUNT},
      {[](auto& online) { online.cloudAuth = nullptr; }, ACCOUNT},
      {[](auto& online) { online.documents = nullptr; }, ACCOUNT},
      {[](auto& online) { online.gameServices = nullptr; }, SAVED_GAMES},
      {[](auto& online) { online.analytics = nullptr; }, EVENTS | ATTRIBUTION},
      {[](auto& online) { online.crashReporter = nullptr; }, 0},
      {[](auto& online) { online.attribution = nullptr; }, ATTRIBUTION},
      {[](auto& online) { online.remoteValues = nullptr; }, 0},
      {[&](auto& online) { online.remoteValues = &broken; }, 0},
      {[](auto& online) { online.consent = nullptr; }, ATTRIBUTION | INSPECTOR},
      {[&](auto& online) { online.consent = &broken; }, ATTRIBUTION | INSPECTOR},
      {[](auto& online) { online.adverts = nullptr; }, INSPECTOR},
      {[&](auto& online) { online.adverts = &broken; }, INSPECTOR}};
  int number = 0;
  for (const auto& [alter, lost] : losses) {
    SCOPED_TRACE(++number);
    // A fresh folder and empty preferences keep rows and sign-ins of the previous round from
    // counting as features that work in this one.
    options.folder = folder.path / std::to_string(number);
    preferences.committed.clear();
    Launch(alter);
    SocialFacebook::inst->LogIn();
    // With part of the account services gone, the form may not open at all, and Submit needs one.
    if (screens.form != nullptr) Submit(Action::CREATE, "Ann");
    UseTheClassWideCalls();
    Save("progress", "rewards");

    const auto filled = [this](const std::string& table, int feature) {
      return Query("SELECT * FROM " + table).empty() ? 0 : feature;
    };
    // Adds up the bits of the features that left a trace. The inspector leaves no row, so it is
    // recognised by the first thing shown; at(0) also demands that something was shown, even when
    // the inspector is lost.
    EXPECT_EQ(filled("documents", ACCOUNT) | filled("saved_games", SAVED_GAMES) | filled("analytics_events", EVENTS) |
                  filled("attribution_events", ATTRIBUTION) | (screens.shown.at(0) == "inspector" ? INSPECTOR : 0),
              ALL & ~lost);
  }
}

TEST_F(FailureTest, ADamagedFileIsLeftAlone) {
  // Free of white space, so that the single >> below reads the whole file back.
  const std::string rubbish(8192, 'x');
  std::filesystem::create_directory(options.folder);
  // The stream is a temporary and closes at the end of the statement, so the contents are on disk
  // before the launch.
  std::ofstream(File()) << rubbish;
  ExpectOnlyTheServicesToBeOff();
  std::string contents;
  std::ifstream(File()) >> contents;
  // The file must not be replaced by a new one, since that would wipe out whatever could still be
  // recovered from it.
  EXPECT_EQ(contents, rubbish);
}

TEST_F(FailureTest, AFolderThatCannotBeMade) {
  // A plain file now has the folder's name, so neither the folder nor a database inside it can be
  // created.
  std::ofstream(options.folder) << "a file is in the way";
  ExpectOnlyTheServicesToBeOff();
}

TEST_F(FailureTest, AReadOnlyFile) {
  Launch();
  // A valid file is needed first, and it has to be let go before its header changes. The game's
  // side goes before the embedded services it was launched on.
  services.reset();
  embedded.reset();
  // A write version that SQLite does not know makes the file read-only even for root, whom permissions do not stop.
  constexpr int WRITE_VERSION_OFFSET = 18;
  // Opening for both reading and writing keeps the rest of the file, where opening for writing
  // alone would truncate it.
  std::fstream(File(), std::ios::in | std::ios::out).seekp(WRITE_VERSION_OFFSET).put(3);
  ExpectOnlyTheServicesToBeOff();
}

TEST_F(FailureTest, ALockedFileFailsCallsOnlyWhileItIsLocked) {
  Launch();
  SQLite::Database other = OpenServicesFile(options.folder);
  // Holds the lock through a second connection, so the launch and all the calls in the helper meet
  // a locked file.
  other.exec("BEGIN EXCLUSIVE");
  ExpectOnlyTheServicesToBeOff();
  other.exec("COMMIT");
  // The form opened in the helper is still there, and the same submission that was UNAVAILABLE
  // succeeds without a relaunch.
  EXPECT_EQ(Submit(Action::CREATE, "Ann"), Outcome::SIGNED_IN);
}

TEST_F(FailureTest, NeitherACallNorQuittingWaitsForALock) {
  // With an hour of patience, a call or a shutdown that waited for the lock would visibly hang the
  // test.
  options.lockPatience = std::chrono::hours(1);
  Launch();
  SQLite::Database other = OpenServicesFile(options.folder);
  other.exec("BEGIN EXCLUSIVE");
  Analytics::LogStartGame("lost at quitting");
  // Replaces the services while the first event is still waiting for the lock. That event is given
  // up, which is the price of quitting at once.
  Start();
  Analytics::LogStartGame("outlasts the lock");
  // The second event is still waiting at this point; with the lock gone, Settle lets it through.
  other.exec("COMMIT");
  Settle();
  EXPECT_THAT(Query("SELECT parameters ->> 'game' FROM analytics_events"), ElementsAre("outlasts the lock"));
}

TEST_F(FailureTest, InstallationsThatRunTogetherLoseNoWrite) {
  options.lockPatience = std::chrono::minutes(1);
  // A list never moves its elements and so keeps the interface pointers valid as installations are
  // added.
  std::list<EmbeddedServices> installations;
  for (const char* player : {"ann", "bob", "cat", "dee"}) {
    options.player = player;
    GameServices& games = *installations.emplace_back(options, headless.platform, screens).Interfaces().gameServices;
    // Every player and board pair is different, so no score replaces another: 4 players with 50
    // boards each must leave 200 rows.
    for (int board = 0; board < 50; ++board) games.ReportScore(std::to_string(board), 1);
  }
  // Settling starts only after all four have been given their writes, so they compete for the
  // file. The minute of patience lets each wait out the others' locks.
  for (EmbeddedServices& installation : installations) installation.Settle();
  EXPECT_THAT(Query("SELECT count(*) FROM scores"), ElementsAre("200"));
}

TEST_F(FailureTest, AFileThatIsRemovedIsMadeAgain) {
  Launch();
  // The file disappears under running services, so the save has to recreate the folder, the file
  // and its tables before it can store anything.
  std::filesystem::remove_all(options.folder);
  Save("progress", "rewards");
  EXPECT_THAT(Query("SELECT data FROM saved_games ORDER BY name"), ElementsAre("progress", "rewards"));
}

}  // namespace
}  // namespace baize
