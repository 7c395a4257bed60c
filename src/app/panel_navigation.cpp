// The main controller's opening and closing of panels. The language, the sign-in and the message box open over the
// settings, which stay open under them and are there again when they close; any other panel takes their place.
#include "app/main_controller.h"

namespace baize {

bool MainController::ClosePopups() {
  // What lies over the settings goes first.
  return ClosePanels(/*keepSettings=*/true) || ClosePanels(/*keepSettings=*/false);
}

bool MainController::ClosePanels(bool keepSettings) {
  bool closedAny = false;
  const auto isOpen = [&closedAny](const Panel& panel) {
    closedAny = closedAny || panel.IsOpen();
    return panel.IsOpen();
  };
  if (isOpen(gamePopup)) gamePopup.Hide();
  if (isOpen(statsPopup)) statsPopup.Hide();
  if (!keepSettings && isOpen(settingsPanel)) CloseSettingsPanel();
  if (isOpen(collectablesPanel)) CloseCollectablesPanel();
  if (isOpen(langPanel)) CloseLangPanel();
  if (isOpen(socialPanel)) CloseSocialPanel();
  if (isOpen(rulesPanel)) CloseRulesPanel();
  if (isOpen(msgBoxPanel)) CloseMsgBoxPanel();
  return closedAny;
}

void MainController::OpenPanel(Panel& panel, double timeToMove) {
  ClosePanels(/*keepSettings=*/false);
  panel.Open(timeToMove);
}

void MainController::OpenOverSettings(Panel& panel, double timeToMove) {
  ClosePanels(/*keepSettings=*/true);
  panel.Open(timeToMove);
}

void MainController::CoverSettings() {
  settingsPanel.SetCovered(settingsPanel.IsOpen() &&
                           (langPanel.IsOpen() || socialPanel.IsOpen() || msgBoxPanel.IsOpen()));
}

void MainController::OpenGamePopup(double timeToMove, bool isFinish) {
  ClosePanels(/*keepSettings=*/false);
  gamePopup.isFinish = isFinish;
  gamePopup.Open(timeToMove);
}

void MainController::OpenStatsPopup(double timeToMove) { OpenPanel(statsPopup, timeToMove); }

// Settings that are open already are uncovered, as they were left.
void MainController::OpenSettingsPanel(double timeToMove) {
  if (settingsPanel.IsOpen()) {
    ClosePanels(/*keepSettings=*/true);
  } else {
    OpenPanel(settingsPanel, timeToMove);
  }
}

void MainController::OpenCollectablesPanel(double timeToMove) { OpenPanel(collectablesPanel, timeToMove); }

void MainController::OpenLangPanel(double timeToMove) { OpenOverSettings(langPanel, timeToMove); }

// After a win it takes the won view's place.
void MainController::OpenSocialPanel(double timeToMove, bool isFinish) {
  ClosePanels(/*keepSettings=*/!isFinish);
  socialPanel.isFinish = isFinish;
  socialPanel.Open(timeToMove);
}

void MainController::OpenRulesPanel(double timeToMove) { OpenPanel(rulesPanel, timeToMove); }

MessageBoxController& MainController::OpenMsgBoxPanel(double timeToMove, std::string_view msg) {
  OpenOverSettings(msgBoxPanel, timeToMove);
  msgBoxPanel.SetMessage(msg);
  return msgBoxPanel;
}

void MainController::CloseGamePopup() { gamePopup.Close(); }

void MainController::CloseSettingsPanel() { settingsPanel.Close(); }

void MainController::CloseCollectablesPanel() { collectablesPanel.Close(); }

void MainController::CloseLangPanel() {
  langPanel.Close();
  OpenSettingsPanel();
}

void MainController::CloseSocialPanel() {
  socialPanel.Close();
  if (std::exchange(socialPanel.isFinish, false)) {
    OpenGamePopup(Panel::SLIDE_TIME, /*isFinish=*/true);
  } else {
    OpenSettingsPanel();
  }
}

void MainController::CloseRulesPanel() { rulesPanel.Close(); }

void MainController::CloseMsgBoxPanel() { msgBoxPanel.Close(); }

}  // namespace baize
