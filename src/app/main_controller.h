// The centre of the app: loads the stored data, switches between the game list and the play screen, and is the only one
// to open and close the overlay panels. The scenes know it as App.
#pragma once

#include <QObject>
#include <string_view>
#include <vector>

#include "app/frame_rate.h"
#include "app/list/content_area.h"
#include "app/list/game_list_controller.h"
#include "app/list/thumb_nail_generator.h"
#include "app/load_controller.h"
#include "app/online/sheet_stack.h"
#include "app/online/social_controller.h"
#include "app/panels/collectables_popup.h"
#include "app/panels/lang_popup.h"
#include "app/panels/message_box_controller.h"
#include "app/panels/panel.h"
#include "app/panels/rules_controller.h"
#include "app/panels/settings_controller.h"
#include "app/panels/stats_popup.h"
#include "app/play/app_game_host.h"
#include "app/play/game_popup.h"
#include "app/play/play_screen.h"
#include "app/table_colors.h"

namespace baize {

class MainController final : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool playing READ IsPlaying NOTIFY playingChanged)
  Q_PROPERTY(QString language READ Language NOTIFY languageChanged)
  Q_PROPERTY(int tableNum READ TableNum NOTIFY optionsChanged)
  Q_PROPERTY(QString tableColor READ TableColor NOTIFY optionsChanged)
  Q_PROPERTY(QString tableColor2 READ TableColor2 NOTIFY optionsChanged)

  Q_PROPERTY(QObject* frameRate READ FrameRateLink CONSTANT)
  Q_PROPERTY(QObject* contentArea READ ContentAreaLink CONSTANT)
  Q_PROPERTY(QObject* gameList READ GameListLink CONSTANT)
  Q_PROPERTY(QObject* playScreen READ PlayScreenLink CONSTANT)
  Q_PROPERTY(QObject* gamePopup READ GamePopupLink CONSTANT)
  Q_PROPERTY(QObject* statsPopup READ StatsPopupLink CONSTANT)
  Q_PROPERTY(QObject* settingsPanel READ SettingsLink CONSTANT)
  Q_PROPERTY(QObject* collectablesPanel READ CollectablesLink CONSTANT)
  Q_PROPERTY(QObject* langPanel READ LangLink CONSTANT)
  Q_PROPERTY(QObject* socialPanel READ SocialLink CONSTANT)
  Q_PROPERTY(QObject* rulesPanel READ RulesLink CONSTANT)
  Q_PROPERTY(QObject* msgBoxPanel READ MsgBoxLink CONSTANT)
  Q_PROPERTY(QObject* serviceSheets READ ServiceSheetsLink CONSTANT)

 public:
  static inline MainController* inst = nullptr;

  MainController();
  ~MainController() override;

  // Resumes the stored game if it is this one and unfinished; else deals.
  void StartPlay(std::string_view gameName, DealKind kind = DealKind::PLAY);
  // The start-game request. Underscores are blanks and case is ignored; an unknown name does nothing, and answers
  // false. An empty name asks for no game.
  bool StartDeepLinkGame(std::string_view searchName);
  Q_INVOKABLE void RestartPlay(bool newDeal);
  Q_INVOKABLE void ChangeGamePlay();
  void CloseGame();
  void ExitApplication();
  // Closes a service's sheet, else the open panels, else leaves the game, else leaves the app.
  void OnBackKey();
  void OnScreenChanged();
  bool IsPlaying() const { return playing; }
  // How far a pointer moves before it drags, in pixels.
  static int DragThreshold();

  // Closes the popups over the settings, or if there are none every open panel; false when there was none.
  Q_INVOKABLE bool ClosePopups();
  void OpenGamePopup(double timeToMove, bool isFinish);
  Q_INVOKABLE void OpenStatsPopup(double timeToMove = Panel::SLIDE_TIME);
  Q_INVOKABLE void OpenSettingsPanel(double timeToMove = Panel::SLIDE_TIME);
  Q_INVOKABLE void OpenCollectablesPanel(double timeToMove = Panel::SLIDE_TIME);
  Q_INVOKABLE void OpenLangPanel(double timeToMove = Panel::SLIDE_TIME);
  Q_INVOKABLE void OpenSocialPanel(double timeToMove = Panel::SLIDE_TIME, bool isFinish = false);
  Q_INVOKABLE void OpenRulesPanel(double timeToMove = Panel::SLIDE_TIME);
  MessageBoxController& OpenMsgBoxPanel(double timeToMove, std::string_view msg);
  Q_INVOKABLE void CloseGamePopup();
  Q_INVOKABLE void CloseSettingsPanel();
  Q_INVOKABLE void CloseCollectablesPanel();
  // Returns to the settings.
  Q_INVOKABLE void CloseLangPanel();
  // Returns to the won view or to the settings, whichever it came from.
  Q_INVOKABLE void CloseSocialPanel();
  Q_INVOKABLE void CloseRulesPanel();
  Q_INVOKABLE void CloseMsgBoxPanel();

 signals:
  void playingChanged();
  // Whoever changes the language or an option emits these, and all that shows them follows.
  void languageChanged();
  void optionsChanged();
  // The window has another size; GameOptions already knows.
  void screenChanged();

 private:
  // First, so that the members below find the stores loaded.
  LoadController loader{*this};

 public:
  const std::vector<TableColors> tableColors = TableColors::Load();

  FrameRate frameRate{build_settings::SHOW_FRAME_RATE};
  AppGameHost gameHost{*this};
  GameController gameController{gameHost};
  PlayScreen playScreen{gameController};

  GameListController gameList;
  ThumbNailGenerator thumbNailGenerator{gameList};
  ContentArea contentArea{*this};

  GamePopup gamePopup;
  StatsPopup statsPopup;
  SettingsController settingsPanel;
  CollectablesPopup collectablesPanel;
  LangPopup langPanel;
  SocialController socialPanel;
  RulesController rulesPanel;
  MessageBoxController msgBoxPanel;
  SheetStack serviceSheets;

 private:
  // Closes every open panel, or all but the settings.
  bool ClosePanels(bool keepSettings);
  void OpenPanel(Panel& panel, double timeToMove);
  // Opens a popup over the settings if they are open, else in the place of every other panel.
  void OpenOverSettings(Panel& panel, double timeToMove);
  // Tells the settings whether a popup lies over them.
  void CoverSettings();
  void SetPlaying(bool nowPlaying);

  static QString Language();
  static int TableNum();
  QString TableColor() const { return tableColors[TableNum()].color; }
  QString TableColor2() const { return tableColors[TableNum()].color2; }
  QObject* FrameRateLink() { return &frameRate; }
  QObject* ContentAreaLink() { return &contentArea; }
  QObject* GameListLink() { return &gameList; }
  QObject* PlayScreenLink() { return &playScreen; }
  QObject* GamePopupLink() { return &gamePopup; }
  QObject* StatsPopupLink() { return &statsPopup; }
  QObject* SettingsLink() { return &settingsPanel; }
  QObject* CollectablesLink() { return &collectablesPanel; }
  QObject* LangLink() { return &langPanel; }
  QObject* SocialLink() { return &socialPanel; }
  QObject* RulesLink() { return &rulesPanel; }
  QObject* MsgBoxLink() { return &msgBoxPanel; }
  QObject* ServiceSheetsLink() { return &serviceSheets; }

  bool playing = false;
};

}  // namespace baize
