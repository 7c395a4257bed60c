// The online services as a player meets them: the whole app on the embedded services.
#include <fstream>

#include "app/online/online_link.h"
#include "app/progress/game_statistics.h"
#include "core/packer.h"
#include "core/storage.h"
#include "support/scene_test.h"
#include "support/services_file.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each installation keeps its own preferences, while the services folder is shared, so what one
// installation sends to the services is there when the next one starts. A test opens with Launch,
// which also replaces the running app by another installation.
class OnlineTest : public SceneTest {
 protected:
  // Every installation has preferences and a desktop user of its own, so that only an account can join two.
  void Launch(const std::string& installation) {
    // The link is built on the app and the services, and the services on the app's sheets, so they
    // are taken down in the reverse order before the app quits.
    link.reset();
    embedded.reset();
    Quit();
    // The exchange returns the player who is leaving, so the old preferences are put away under
    // the old name while the options already carry the new one. Saving comes before loading, so
    // launching "desk" twice in a row gives it back what it had just committed. A name not seen
    // before gets an empty set, as on a first start.
    installations[std::exchange(options.player, installation)] = preferences.committed;
    preferences = {};
    preferences.committed = installations[installation];
    Start(PHONE);
    embedded.emplace(options, headless.platform, app->serviceSheets);
    link.emplace(*app, embedded->Interfaces());
    Wait();
  }

  // Long enough for the consent check, the document queue and the sheets.
  void Wait() {
    // The services and the app take turns, so an answer that makes the app ask again is served in
    // the next turn. Sixteen turns of 100 ms make 1.6 seconds of the app's time.
    for (int turn = 0; turn < 16; ++turn) {
      embedded->Settle();
      Advance(Millis{100});
    }
  }
  void Choose(const QString& path) {
    Click(path);
    Wait();
  }

  // Plays the last card of a game whose first four piles are its foundations. The rating has been asked for already.
  void Win(std::string_view gameName) {
    Storage::SetBool("RateMe", true);
    while (app->ClosePopups()) continue;
    app->StartPlay(gameName);
    Settle();
    // All piles are emptied first, so the 52 cards added below are the whole game.
    for (Pile& pile : Game().Stacks()) pile.Delete(pile.GetSize());
    int foundation = 0;
    for (const Suit suit : {Suit::CLUB, Suit::DIAMOND, Suit::HEART, Suit::SPADE}) {
      for (int value = ACE; value <= KING; ++value) Game().Stack(foundation).Add({suit, value});
      ++foundation;
    }
    // The King of clubs goes from the first foundation to pile 8. That leaves 51 cards home and a
    // single drag to win.
    Pile& working = Game().Stack(8);
    Game().Stack(0).Delete(1);
    working.Add({Suit::CLUB, KING});
    for (Pile& pile : Game().Stacks()) pile.UpdateCardImages();
    Drag(TopOf(working), TopOf(Game().Stack(0)));
    // A fatal failure here ends only this helper; the calling test goes on.
    ASSERT_TRUE(GameState::finished);
    Wait();
  }

  void OpenPopup() {
    app->OpenSocialPanel();
    Settle();
  }
  // Return moves from the name to the password. Nothing is sent yet, so that the caller decides
  // how to submit: by a button or by another Return.
  void FillIn(const QString& name, const QString& password) {
    Type(name);
    Key(Qt::Key_Return);
    Type(password);
  }
  // The social panel must be open already. The button is "create" or "signIn"; name and password
  // are fixed, so creating on one installation and signing in on another reach the same account.
  void SignIn(const QString& button) {
    Click("socialPanel/signIn");
    FillIn("Ann", "open sesame");
    Choose("accountSheet/" + button);
    ASSERT_FALSE(Shows("accountSheet"));
  }

  // Goes to the stored data directly, past the app. Some tests also use it to write, as another
  // installation or the service's operator would.
  std::vector<std::string> Query(const std::string& sql) const { return QueryServices(folder.path, sql); }
  std::vector<std::string> Events() const { return Query("SELECT name FROM analytics_events"); }
  // Freecell comes first: {2, 1} means two wins there and one in Klondike.
  static std::vector<int> Wins() { return {GameStatistics::GetWins(FIRST), GameStatistics::GetWins(SECOND)}; }

  static constexpr std::string_view FIRST = "Freecell";
  static constexpr std::string_view SECOND = "Klondike";

  // Declared before the options, which copy its path on construction, and before the services,
  // which are therefore destroyed while the folder still exists.
  TemporaryFolder folder;
  EmbeddedServices::Options options{.folder = folder.path, .passwordIterations = 10};
  std::map<std::string, Preferences::Values> installations;
  std::optional<EmbeddedServices> embedded;
  std::optional<OnlineLink> link;
};

// The desk wins Freecell once before it has an account and once after, and the sofa wins Klondike
// before signing in. The sofa then shows 2 and 1, and the desk shows the same at its next launch
// without signing in again.
TEST_F(OnlineTest, TwoInstallationsEndWithTheSameProgress) {
  Launch("desk");
  Win(FIRST);
  SignIn("create");
  EXPECT_TRUE(app->gamePopup.IsOpen());
  Win(FIRST);
  EXPECT_FALSE(Shows("socialPanel"));
  GameStatistics::unlockedTables.push_back(7);
  GameStatistics::Flush();
  Wait();

  Launch("sofa");
  Win(SECOND);
  EXPECT_THAT(Wins(), ElementsAre(0, 1));
  SignIn("signIn");
  EXPECT_THAT(Wins(), ElementsAre(2, 1));
  EXPECT_THAT(GameStatistics::unlockedTables, ElementsAre(7));
  const std::string rewards = GameStatistics::PackRewards();

  Launch("desk");
  EXPECT_FALSE(Shows("accountSheet"));
  EXPECT_THAT(Wins(), ElementsAre(2, 1));
  EXPECT_EQ(GameStatistics::PackRewards(), rewards);
}

TEST_F(OnlineTest, AWinThatAnotherInstallationSavedSinceTheReadIsKept) {
  Launch("desk");
  OpenPopup();
  SignIn("create");
  // Another installation of the account, which read the cloud at the same time, wins Klondike with more and saves.
  constexpr int THEIR_BEST = 1875;
  const std::string user = Query("SELECT user_id FROM accounts").front();
  const std::string theirs =
      "Klondike:wins=1;time=1000;starts=1;began=1000;finishes=1;fastest=90000;bestscore=" + std::to_string(THEIR_BEST);
  // Replaces the document after the app has read it, so the app's next save meets a value that it
  // does not know.
  Query("REPLACE INTO documents VALUES('users', '" + user + "', 'GameProgress', '" + Packer::Pack(theirs) + "')");

  Win(SECOND);
  // If this game scored as much as theirs, the checks below could not tell whose best score was
  // kept.
  ASSERT_LT(Game().GetBasicScore(), THEIR_BEST);
  EXPECT_EQ(GameStatistics::allStats.Find(SECOND)->bestscore, THEIR_BEST);
  const auto cloud = GameStatistics::UnpackStats(
      Packer::Unpack(Query("SELECT value FROM documents WHERE field = 'GameProgress'").front()).value());
  EXPECT_EQ(cloud->Find(SECOND)->bestscore, THEIR_BEST);
  // Both sides hold one Klondike win, and the merged record says 1: the counts are not added up.
  EXPECT_EQ(cloud->Find(SECOND)->wins, 1);
}

TEST_F(OnlineTest, AReinstallGetsItsProgressBackWithoutAnAccount) {
  Launch("desk");
  Win(FIRST);
  Click("socialPanel/close");
  app->ChangeGamePlay();
  // Cleared before Launch, which would otherwise put these values away under "desk" and hand them
  // back. The player's name stays the same, and only the services still hold the win.
  preferences.committed.clear();
  Launch("desk");
  EXPECT_THAT(Wins(), ElementsAre(1, 0));
  EXPECT_EQ(GameStatistics::userGems, 2);
}

TEST_F(OnlineTest, AWrongPasswordSaysSoAndGetsNothing) {
  Launch("desk");
  OpenPopup();
  SignIn("create");
  Win(FIRST);

  Launch("sofa");
  OpenPopup();
  Click("socialPanel/signIn");
  // The account was created with another password. The Return that follows submits the sheet from
  // the password field.
  FillIn("Ann", "open barley");
  Key(Qt::Key_Return);
  Wait();
  EXPECT_EQ(TextOf("accountSheet/notice"), "Wrong password. Please try again.");
  EXPECT_FALSE(Item("accountSheet/password").property("displayText").toString().contains("barley"));

  Back();
  Wait();
  EXPECT_FALSE(Shows("accountSheet"));
  EXPECT_TRUE(app->settingsPanel.IsOpen());
  EXPECT_THAT(Wins(), ElementsAre(0, 0));

  // The failed attempt must leave nobody signed in, and the right password must still work
  // afterwards.
  OpenPopup();
  EXPECT_FALSE(Shows("signedInMessage"));
  SignIn("signIn");
  EXPECT_THAT(Wins(), ElementsAre(1, 0));
}

TEST_F(OnlineTest, ClosingThePopupChangesNothingAndDecliningSignsOut) {
  Launch("desk");
  Win(FIRST);
  Click("socialPanel/close");
  EXPECT_TRUE(app->gamePopup.IsOpen());
  // Closing the panel only puts the offer off: SignIn can press its button after this second win
  // because the panel is back.
  Win(FIRST);
  SignIn("create");

  OpenPopup();
  EXPECT_EQ(TextOf("signedInMessage"), "You are signed in with your player account.");
  Click("socialPanel/close");
  OpenPopup();
  EXPECT_TRUE(Shows("signedInMessage"));
  // Closing leaves the player signed in, but declining signs out and is remembered as -1, so the
  // win below brings no further offer.
  Click("socialPanel/decline");
  OpenPopup();
  EXPECT_FALSE(Shows("signedInMessage"));

  Win(FIRST);
  EXPECT_FALSE(Shows("socialPanel"));
  EXPECT_EQ(preferences.committed["SocialSignInPrompt"], Preferences::Value(-1));
}

TEST_F(OnlineTest, ARemoteValueHoldsTheOfferBack) {
  Launch("desk");
  // Written between two launches, so that the second one starts with the value in place. With 2
  // stored, the first win brings no offer and the second does.
  Query("INSERT INTO remote_values VALUES('SOCIAL_SIGN_IN_STAR_COUNT_PROMPT', 2)");
  Launch("desk");
  Win(FIRST);
  EXPECT_FALSE(Shows("socialPanel"));
  Win(SECOND);
  EXPECT_TRUE(Shows("socialPanel"));
}

TEST_F(OnlineTest, TheLeaderboardsRankEveryPlayer) {
  Launch("ann");
  Win(FIRST);
  Win(FIRST);
  Win(FIRST);
  Launch("bob");
  Win(FIRST);
  Win(SECOND);
  Click("socialPanel/close");
  Click("Change game");

  Choose("Leaderboards");
  const auto standing = [this](const QString& player) {
    return TextOf("standing " + player + "/rank") + ". " + TextOf("standing " + player + "/score");
  };
  // The first board counts wins: three for ann, and one in each of two games for bob. The stars
  // count games instead, so ann's three Freecell wins are worth 1 and bob's two games 2, which
  // turns the ranking round.
  EXPECT_EQ(standing("ann"), "1. 3");
  EXPECT_EQ(standing("bob"), "2. 2");
  EXPECT_TRUE(Shows("bob (you)"));
  Choose("leaderButton6");
  EXPECT_EQ(TextOf("boardName"), "Stars collected");
  EXPECT_EQ(standing("bob"), "1. 2");
  EXPECT_EQ(standing("ann"), "2. 1");

  Choose("Achievements");
  EXPECT_TRUE(Shows("achievements"));
  Back();
  EXPECT_FALSE(Shows("achievements"));
  Click("leaderboards/close");
  EXPECT_FALSE(Shows("boardName"));
}

TEST_F(OnlineTest, NothingIsRecordedWithoutConsent) {
  headless.device.region = "DE";
  Launch("desk");
  EXPECT_EQ(AreaOf("accept").size(), AreaOf("refuse").size());
  // Leaves the question unanswered, which must count as no consent, so the next launch asks again.
  Back();
  Win(FIRST);
  EXPECT_THAT(Query("SELECT time FROM analytics_events UNION SELECT time FROM attribution_events"), IsEmpty());

  Launch("desk");
  Choose("accept");
  Launch("desk");
  EXPECT_FALSE(Shows("consentSheet"));
  Win(SECOND);
  Click("socialPanel/decline");
  Back();
  Choose("Rules");
  // The Freecell win before consent has left no event of its own, yet its star counts: with the
  // Klondike win it makes the two of "total_2_stars".
  const std::vector<std::string> recorded{"device", "start", "finish", "total_2_stars", "help"};
  EXPECT_EQ(Events(), recorded);

  app->OpenSettingsPanel();
  Settle();
  Click("tab_general");
  Click("Privacy");
  Click("Change my choice");
  Choose("refuse");
  Win(FIRST);
  // Refusing later stops new events and leaves the recorded ones as they are.
  EXPECT_EQ(Events(), recorded);
}

TEST_F(OnlineTest, TheHiddenCodeInTheFilterOpensTheInspector) {
  Launch("desk");
  Resize(WIDE);
  Click("filter");
  Type(QString::fromUtf8(build_settings::FILTER_ADVERT_TEST_CODE));
  Wait();
  Click("adInspector/close");
  EXPECT_FALSE(Shows("adInspector"));
}

TEST_F(OnlineTest, TheGameGoesOnWithADamagedFile) {
  // Written before the launch that opens it. The stream is a temporary, so the file is closed and
  // complete at the end of this statement.
  std::ofstream(folder.path / EmbeddedServices::FILE_NAME) << std::string(4096, 'x');
  Launch("desk");
  Win(FIRST);
  Click("socialPanel/signIn");
  FillIn("Ann", "open sesame");
  Choose("accountSheet/create");
  EXPECT_THAT(TextOf("accountSheet/notice"), testing::StartsWith("The services folder cannot be used"));
  Launch("desk");
  // The win comes from the installation's own preferences, since the services could store nothing.
  EXPECT_THAT(Wins(), ElementsAre(1, 0));
}

}  // namespace
}  // namespace baize
