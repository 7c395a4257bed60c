/*
 * Plays the settings panel as a user would, in a whole scene, and checks three things: what the
 * panel shows, the static values in GameOptions and GameStatistics, and what is left of them after
 * a restart. Items are found by a path or by their visible text. No scene runs until a test calls
 * Start or StartWithGems, and the panel has to be opened before its rows can be clicked. Tiles are
 * numbered from 1 on screen but from 0 in the stored options, so a click on table 6 is expected to
 * store 5.
 */
#include "app/online/online_link.h"
#include "app/progress/game_statistics.h"
#include "core/game_options.h"
#include "core/lang_utils.h"
#include "platform/desktop/sqlite/embedded_services.h"
#include "support/scene_test.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

using testing::Contains;
using testing::ElementsAre;

class SettingsTest : public SceneTest {
 protected:
  // The gems are set once the scene runs, and flushed so that a later Restart still finds them.
  void StartWithGems(int gems, QSize size = WIDE) {
    Start(size);
    GameStatistics::userGems = gems;
    GameStatistics::Flush();
  }

  void Open() {
    app->OpenSettingsPanel();
    Settle();
  }

  void OpenTab(const QString& tab) {
    Open();
    Click(tab);
  }

  bool IsChecked(const QString& path) const { return Item(path).property("checked").toBool(); }

  // Flattens each placed card into its three sprites, so a test can count how often a sprite
  // occurs but not tell which card it came from.
  std::vector<Sprite> PreviewSprites() const {
    std::vector<Sprite> sprites;
    for (const PlacedImage& placed : Item("previewCards").property("picture").value<BoardPicture>().images) {
      sprites.insert(sprites.end(), {placed.picture.image, placed.picture.suitImage, placed.picture.valueImage});
    }
    return sprites;
  }
};

TEST_F(SettingsTest, EachSwitchStoresItsOwnOptionAndOnlySomeRebuildTheBoard) {
  const struct {
    const char* tab;
    const char* key;
    // A reference, so the same row reads the live value before the click and the loaded one after
    // Restart.
    bool& option;
    bool rebuilds;
  } switches[] = {{"tab_play", "option_stock_right", GameOptions::stockRight, true},
                  {"tab_play", "option_mark_done", GameOptions::markDone, true},
                  {"tab_play", "option_show_drop", GameOptions::showDrop, false},
                  {"tab_play", "option_tap_move", GameOptions::tapMove, false},
                  {"tab_play", "option_auto_flip", GameOptions::autoFlip, false},
                  {"tab_play", "option_show_time", GameOptions::showTime, false},
                  {"tab_play", "option_live_time", GameOptions::liveTime, true},
                  {"tab_play", "option_show_stats", GameOptions::showStats, false},
                  {"tab_general", "option_sound_effects", GameOptions::soundEffects, false}};
  Start(WIDE);
  for (const auto& [tab, key, option, rebuilds] : switches) {
    SCOPED_TRACE(key);
    const QString text = QString::fromStdString(LangUtils::GetString(key));
    // Has to be a copy: option refers to the static itself, which the click changes.
    const bool before = option;
    bool rebuilt = false;
    QObject::connect(&*app, &MainController::optionsChanged, [&rebuilt] { rebuilt = true; });
    // The signal is connected before the tab opens, so a rebuild caused by merely opening it would
    // fail the rows marked false.
    OpenTab(tab);
    EXPECT_EQ(IsChecked(text), before);
    Click(text);
    EXPECT_EQ(rebuilt, rebuilds);
    Restart();
    EXPECT_EQ(option, !before);
  }
}

// The expected zooms equal the window's shorter side divided by 800, held between 1 and 2: 1080 /
// 800 is 1.35, 360 stays at 1, and 2500 / 800 would be 3.125 but stops at 2.
TEST_F(SettingsTest, TheyGrowWithTheWindowAsTheBoardDoesInACentredColumn) {
  const struct {
    QSize size;
    double zoom;
  } windows[] = {{PHONE, 1},        {{640, 360}, 1},   {WIDE, 1},        {{1920, 1080}, 1.35},
                 {{2560, 1600}, 2}, {{1600, 2560}, 2}, {{4000, 2500}, 2}};
  Start(PHONE);
  Open();
  for (const auto& [size, zoom] : windows) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    Resize(size);
    const QQuickItem& row = Item("stockRight");
    const auto* text = row.property("contentItem").value<QQuickItem*>();
    const auto* knob = row.property("indicator").value<QQuickItem*>();
    // Sizes are whole pixels: at 1.35 the text is 21.6, rounded to 22, and the knob 64.8, rounded
    // to 65.
    EXPECT_EQ(text->property("font").value<QFont>().pixelSize(), std::round(16 * zoom));
    EXPECT_EQ(knob->width(), std::round(48 * zoom));
    EXPECT_GE(row.height(), std::round(48 * zoom));
    // The column of options stands in the middle of its area, no wider than its cap.
    const QRectF area = AreaOf("optionsArea");
    const QRectF column = AreaOf("stockRight");
    EXPECT_LE(column.width(), 680 * zoom);
    // One pixel of difference is allowed, as an odd remainder cannot be halved in whole pixels.
    EXPECT_NEAR(column.left() - area.left(), area.right() - column.right(), 1);
    // The tabs down the side share the height below the title, up to their full size.
    if (size.width() > size.height()) {
      // At 640x360 the title takes 360 / 7, about 51.4, instead of 72, and each of the four tabs a
      // quarter of the rest, about 77.1, instead of 92. At 1920x1080 both reach their full size,
      // 97 and 124.
      const double title = std::min(std::round(72 * zoom), size.height() / 7.0);
      EXPECT_NEAR(AreaOf("tab_play").height(), std::min(std::round(92 * zoom), (size.height() - title) / 4), 0.01);
    }
  }
}

TEST_F(SettingsTest, TheVolumeIsHeardAndStoredAtOnce) {
  Start();
  OpenTab("tab_general");
  const QRectF slider = AreaOf("soundVolume");
  // Drags level to the window's left edge, so the slider ends at its lowest value.
  Drag(slider.center(), {0, slider.center().y()});
  EXPECT_EQ(TextOf("soundVolText"), "Volume 0");
  EXPECT_EQ(headless.audio.volume, 0);
  // The middle of the slider stands for 5, which must survive the restart.
  Click(slider.center());
  Restart();
  EXPECT_EQ(GameOptions::soundVolume, 5);
}

TEST_F(SettingsTest, ThePreviewFollowsTheChosenStyles) {
  Start(WIDE);
  OpenTab("tab_cards");
  Click("cardValues/3");
  Click("cardSuits/2");
  Click("cardBacks/6");
  // The last number of each sprite is the chosen style counted from 0: values 3 gives 2, suits 2
  // gives 1 and backs 6 gives 5.
  EXPECT_THAT(PreviewSprites(), Contains(Sprite{Sprite::Set::VALUE, KING - ACE, 2}));
  EXPECT_THAT(PreviewSprites(), Contains(Sprite{Sprite::Set::SUIT, 3, 1}).Times(3));
  EXPECT_THAT(PreviewSprites(), Contains(Sprite{Sprite::Set::BACK, 5}).Times(3));
  Click("tab_tables");
  Click("tables/5");
  EXPECT_EQ(Item("previewArea/table").property("name"), "tables/4_upright");
  EXPECT_EQ(Item("settingsPanel").property("color"), QColor(app->tableColors[4].color));

  Restart();
  OpenTab("tab_cards");
  EXPECT_TRUE(IsChecked("cardValues/3") && IsChecked("cardSuits/2") && IsChecked("cardBacks/6"));
  EXPECT_FALSE(IsChecked("cardBacks/1"));
}

TEST_F(SettingsTest, ABoughtTableIsChosenAndStaysBought) {
  // Exactly the price, so the purchase must succeed with nothing to spare.
  StartWithGems(1000);
  OpenTab("tab_tables");
  EXPECT_EQ(TextOf("tables/6/cost"), "1000");
  Click("tables/6");
  EXPECT_EQ(TextOf("message"), "Unlock table 6 for 1000 gems?");
  Click("Yes");
  EXPECT_TRUE(IsChecked("tables/6"));
  EXPECT_FALSE(Shows("tables/6/cost"));
  EXPECT_FALSE(Item("tables/7").isEnabled());
  EXPECT_EQ(TextOf("settingsPanel/gems"), "0");

  Restart();
  EXPECT_EQ(GameOptions::tableNum, 5);
  EXPECT_EQ(GameStatistics::GemsAvailable(), 0);
  OpenTab("tab_tables");
  // Going back to a table already bought must neither ask nor charge again: the list keeps a
  // single 5 and the gems spent stay at 1000.
  Click("tables/1");
  Click("tables/6");
  EXPECT_EQ(GameOptions::tableNum, 5);
  EXPECT_THAT(GameStatistics::unlockedTables, ElementsAre(5));
  EXPECT_EQ(GameStatistics::userGemsSpent, 1000);
}

TEST_F(SettingsTest, NothingIsOfferedOrSoldWithoutTheGems) {
  // One gem short of the price, so the click must not even raise the question.
  StartWithGems(999);
  OpenTab("tab_cards");
  Click("cardBacks/7");
  EXPECT_FALSE(app->msgBoxPanel.IsShown());

  // The panel is closed and opened again around the change of balance, so that the offer is made
  // from the new one.
  Back();
  GameStatistics::userGems = 1000;
  OpenTab("tab_cards");
  Click("cardBacks/7");
  // Another installation spends them while the question is open.
  GameStatistics::UnpackRewards("gemsSpent:1000");
  // The balance has to be checked again at the answer: 1000 owned less 1000 spent leaves 0, so the
  // card back is not unlocked and the first stays chosen.
  Click("Yes");
  EXPECT_EQ(GameStatistics::GemsAvailable(), 0);
  EXPECT_THAT(GameStatistics::unlockedCardBacks, ElementsAre());
  EXPECT_TRUE(IsChecked("cardBacks/1"));
}

TEST_F(SettingsTest, AnOfferReturnsToThePlaceInTheListWhateverTheAnswer) {
  StartWithGems(2500, PHONE);
  OpenTab("tab_cards");
  const QRectF top = AreaOf("cardBacks");
  Wheel(AreaOf("optionsArea").center(), 20);
  // Taken after scrolling, as the place to which both answers must return.
  const QRectF last = AreaOf("cardBacks/20");
  Click("cardBacks/20");
  Click("No");
  EXPECT_EQ(AreaOf("cardBacks/20"), last);
  EXPECT_TRUE(IsChecked("cardBacks/1"));
  EXPECT_FALSE(IsChecked("cardBacks/20"));
  EXPECT_EQ(GameStatistics::userGemsSpent, 0);

  Click("cardBacks/20");
  Click("Yes");
  EXPECT_EQ(AreaOf("cardBacks/20"), last);
  EXPECT_EQ(GameOptions::cardBackNum, 19);
  EXPECT_THAT(GameStatistics::unlockedCardBacks, ElementsAre(19));
  // What is available is the gems owned less those spent: 2500 - 1000.
  EXPECT_EQ(GameStatistics::GemsAvailable(), 1500);

  Click("settingsPanel/close");
  Open();
  // Open clicks no tab, so this expects the card backs to be there again, scrolled back to the
  // top.
  EXPECT_EQ(AreaOf("cardBacks"), top);
}

TEST_F(SettingsTest, AQuickFlickScrollsAndASidewaysDragDoesNot) {
  Start(PHONE);
  OpenTab("tab_tables");
  const QRectF top = AreaOf("tables");
  const QPointF tile = AreaOf("tables/5").center();
  // Far to the side and only 4 pixels up, which must not move the list.
  Drag(tile, tile + QPointF(120, -4));
  EXPECT_EQ(AreaOf("tables"), top);

  Press(tile);
  MoveTo(tile - QPointF(0, 15));
  MoveTo(tile - QPointF(0, 30));
  Release(tile - QPointF(0, 30));
  Settle();
  // The finger travels 30 pixels, so a list that has moved further went on gliding after the
  // release.
  EXPECT_LT(AreaOf("tables").y(), top.y() - 30);
  // Both gestures began on the fifth table, and neither may count as a click on it.
  EXPECT_EQ(GameOptions::tableNum, 0);
}

TEST_F(SettingsTest, TheLayoutFollowsTheShapeOfTheWindow) {
  Start({1000, 600});
  Open();
  // Side by side the widths add up to the window: 150 left for the tabs, 450 for the options and
  // 400 for the preview.
  EXPECT_EQ(AreaOf("optionsArea"), QRectF(150, 0, 450, 600));
  EXPECT_EQ(AreaOf("previewArea"), QRectF(600, 0, 400, 600));
  Resize({600, 1000});
  EXPECT_EQ(AreaOf("previewArea"), QRectF(0, 0, 600, 400));
  // Upright, the preview's 400 and the options' 560 leave a strip 40 high between them.
  EXPECT_EQ(AreaOf("optionsArea"), QRectF(0, 440, 600, 560));
}

TEST_F(SettingsTest, AChosenLanguageShowsAtOnceAndIsStored) {
  Start(PHONE);
  OpenTab("tab_general");
  Click("language");
  EXPECT_TRUE(IsChecked("English"));
  // Leaves the list of languages without choosing, whereas a choice closes it by itself.
  Back();
  Click("language");
  Click("Deutsch");
  EXPECT_FALSE(app->langPanel.IsShown());
  EXPECT_EQ(Item("language/image").property("name"), "flags/de");
  EXPECT_EQ(TextOf("tab_general"), "Allgemein");

  Restart();
  OpenTab("tab_general");
  Click("language");
  EXPECT_TRUE(IsChecked("Deutsch"));
  EXPECT_FALSE(IsChecked("English"));
}

TEST_F(SettingsTest, TheOnlineServicesBringTheirRowsAndTheHiddenCode) {
  Start(UPRIGHT, "Klondike");
  OpenTab("tab_general");
  EXPECT_FALSE(Shows("Sign in") || Shows("Achievements"));
  Back();

  const TemporaryFolder folder;
  // The order of these three matters: they are destroyed in reverse, so the link goes before the
  // services it uses, and the services before their folder.
  EmbeddedServices embedded({.folder = folder.path, .player = "ann"}, headless.platform, app->serviceSheets);
  const OnlineLink link(*app, embedded.Interfaces());
  embedded.Settle();
  Settle();
  Open();
  Click("Sign in");
  EXPECT_TRUE(app->socialPanel.IsOpen());
  Back();
  Click("Achievements");
  EXPECT_TRUE(Shows("achievements"));
  Back();
  Back();

  // The advertising service has had the time to start. The typed box is open only where there is something to reset.
  embedded.Settle();
  GameStatistics::SetWins("Klondike", {.starts = 1, .began = 1});
  Click("Menu");
  Click("Statistics");
  Click("Reset");
  Type(QString::fromUtf8(build_settings::ADVERT_TEST_CODE));
  Click("ok");
  EXPECT_TRUE(Shows("adInspector"));
}

TEST_F(SettingsTest, TheCacheIsClearedOnlyWhenConfirmed) {
  Start();
  // The refusal comes first, while nothing has yet set the flag that it must leave false.
  for (const bool confirmed : {false, true}) {
    OpenTab("tab_general");
    Click("Clear cache");
    Click(confirmed ? "Clear" : "Cancel");
    EXPECT_EQ(headless.device.cacheCleared, confirmed);
  }
}

}  // namespace
}  // namespace baize
