// The whole app, services and all, in the hands of someone who presses anything, and on a store that holds anything.
// For a longer run:  ui_tests --gtest_filter='RoughUse*' --gtest_repeat=100
#include <random>

#include "app/online/online_link.h"
#include "core/game_options.h"
#include "core/lang_utils.h"
#include "core/packer.h"
#include "platform/desktop/sqlite/embedded_services.h"
#include "support/play_scene_test.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

constexpr int ACTS_PER_ROUND = 40;

// An invisible item ends the descent, so nothing beneath it is collected. The centres are in scene
// coordinates, ready for a click.
void CollectButtons(QQuickItem& item, std::vector<QPointF>& centres) {
  if (!item.isVisible()) return;
  // An item without the property yields an invalid value, which reads as false.
  const bool isButton = item.inherits("QQuickAbstractButton") || item.property("pressable").toBool();
  if (isButton) centres.push_back(item.mapToScene(item.boundingRect().center()));
  for (QQuickItem* child : item.childItems()) CollectButtons(*child, centres);
}

class RoughUseTest : public PlaySceneTest {
 protected:
  // Needs a started app, since both the services and the link are built on it. PlayRound settles
  // the services, so this must come first.
  void GoOnline() {
    embedded.emplace(EmbeddedServices::Options{.folder = folder.path, .passwordIterations = 10}, headless.platform,
                     app->serviceSheets);
    link.emplace(*app, embedded->Interfaces());
  }

  // Draws 0 to 14. The numbers 10 to 14 fall to the default, so a third of the acts press a
  // button; three in fifteen click anywhere and two drag.
  void Act() {
    constexpr std::array SIZES{PHONE, UPRIGHT, WIDE, QSize(640, 360), QSize(320, 320)};
    switch (Draw(15)) {
      case 0:
        return Key(Qt::Key_Escape);
      case 1:
        return Resize(SIZES[Draw(SIZES.size())]);
      case 2:
        LangUtils::SetChosenLang(LangUtils::langIds[Draw(LangUtils::langIds.size())]);
        emit app->languageChanged();
        return;
      case 3:
        return Type(Draw(2) == 0 ? "reset" : "for");
      case 4:
        return Wheel(AnyPoint(), Draw(9) - 4);
      // From -4 to 4, so it turns both ways and sometimes not at all.
      case 5:
      case 6:
        return Drag(AnyPoint(), AnyPoint());
      case 7:
      case 8:
      case 9:
        return Click(AnyPoint());
      default:
        return Click(AnyButton());
    }
  }

  void PlayRound() {
    for (int i = 0; i < ACTS_PER_ROUND; ++i) {
      Act();
      embedded->Settle();
      // Waits 0, 120, 240 or 360 ms, so some acts land while the last one is still moving on the
      // screen.
      Advance(Millis{Draw(4) * 120});
    }
    // The deepest screen lies a few steps from the list, and one more leaves the app.
    headless.device.quitAsked = false;
    for (int i = 0; i < 8 && !headless.device.quitAsked; ++i) Back();
    EXPECT_TRUE(headless.device.quitAsked) << "a screen has no way out";
    EXPECT_TRUE(Shows("gameList"));
  }

  // Gives 0 to count - 1. The count must not be zero, as the remainder would be undefined. The
  // generator starts from its default seed, so a new process begins the same walk.
  int Draw(size_t count) { return static_cast<int>(random() % count); }
  QPointF AnyPoint() { return QPoint(Draw(window->width()), Draw(window->height())); }
  QPointF AnyButton() {
    // A random point goes in first, so the list is never empty, even on a screen without buttons.
    std::vector<QPointF> centres{AnyPoint()};
    CollectButtons(*window->contentItem(), centres);
    return centres[Draw(centres.size())];
  }

  // Runs on from one test to the next, so that each repetition is another walk.
  static inline std::minstd_rand random;
  // Declared before the services, so it is removed only after they are gone.
  TemporaryFolder folder;
  std::optional<EmbeddedServices> embedded;
  std::optional<OnlineLink> link;
};

TEST_F(RoughUseTest, EveryScreenBearsRandomUseAndHasAWayOut) {
  StartKlondike();
  GoOnline();
  Win();
  PlayRound();
  for (const auto open :
       {&MainController::OpenSettingsPanel, &MainController::OpenLangPanel, &MainController::OpenCollectablesPanel}) {
    (*app.*open)(Panel::SLIDE_TIME);
    PlayRound();
  }
  const std::vector<std::string> games = GameFactory::GetAllGames();
  for (int round = 0; round < 3; ++round) {
    app->StartPlay(games[Draw(games.size())]);
    PlayRound();
  }
}

TEST_F(RoughUseTest, EveryScreenOpensWhateverIsStored) {
  StartKlondike();
  Win();
  app->ChangeGamePlay();
  // A won game, the options and the quit each leave their keys in the store; the values are of no
  // interest, only the names.
  GameOptions::Flush();
  Settle();
  Quit();
  Preferences::Values stored = preferences.committed;
  for (const char* key : {"GAME_COLLECTABLES", "PackNum", "SocialSignInPrompt", "LoggedInWithFacebook", "lifePoints"}) {
    // Adds just the keys that this session did not write.
    stored.try_emplace(key);
  }
  // Well-formed text with numbers at the limits of their types, negative counts and a negative
  // table, so it gets past unpacking and reaches the code that uses the values.
  const std::string extremes =
      "Klondike:wins=2147483647;starts=-2147483648;finishes=2147483647;began=9223372036854775807;fastest=-1\n"
      "gems:2147483647\ngemsSpent:-2147483648\nunlockedTables:-1;99\ncard0:ruby=2147483647";
  for (const Preferences::Value& value :
       std::vector<Preferences::Value>{2147483647, int64_t{-2147483648}, "\xff<b>::%1$s\n", Packer::Pack(extremes)}) {
    preferences = {};
    // Every key gets the same value, so many of them hold a type that their reader does not
    // expect.
    for (const auto& [key, ignored] : stored) preferences.committed[key] = value;
    Start(PHONE);
    for (const auto open : {&MainController::OpenSettingsPanel, &MainController::OpenCollectablesPanel}) {
      (*app.*open)(Panel::SLIDE_TIME);
      Settle();
    }
    app->StartPlay("Memory");
    app->OpenRulesPanel();
    Settle();
    Back();
    app->StartPlay("Klondike");
    // The store may have left this option either way, so it is set before the game is played to
    // its end.
    GameOptions::tapMove = true;
    Win();
    app->OpenStatsPopup();
    Settle();
    EXPECT_TRUE(GameState::IsWon());
    // Ends the app before the next round replaces the preferences and starts it anew.
    Quit();
  }
}

}  // namespace
}  // namespace baize
