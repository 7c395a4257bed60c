// The main controller's opening and closing of panels.
#include "app/main_controller.h"

namespace baize {

bool MainController::ClosePopups() {
  bool closedAny = false;
  const auto isOpen = [&closedAny](const Panel& panel) {
    closedAny = closedAny || panel.IsOpen();
    return panel.IsOpen();
  };
  if (isOpen(gamePopup)) gamePopup.Hide();
  if (isOpen(statsPopup)) statsPopup.Hide();
  if (isOpen(settingsPanel)) CloseSettingsPanel();
  if (isOpen(collectablesPanel)) CloseCollectablesPanel();
  if (isOpen(langPanel)) CloseLangPanel();
  if (isOpen(socialPanel)) CloseSocialPanel();
  if (isOpen(rulesPanel)) CloseRulesPanel();
  if (isOpen(msgBoxPanel)) CloseMsgBoxPanel();
  return closedAny;
}

void MainController::OpenPanel(Panel& panel, double timeToMove) {
  ClosePopups();
  panel.Open(timeToMove);
}

void MainController::OpenGamePopup(double timeToMove, bool isFinish) {
  ClosePopups();
  gamePopup.isFinish = isFinish;
  gamePopup.Open(timeToMove);
}

void MainController::OpenStatsPopup(double timeToMove) { OpenPanel(statsPopup, timeToMove); }

void MainController::OpenSettingsPanel(double timeToMove) { OpenPanel(settingsPanel, timeToMove); }

void MainController::OpenCollectablesPanel(double timeToMove) { OpenPanel(collectablesPanel, timeToMove); }

void MainController::OpenLangPanel(double timeToMove) { OpenPanel(langPanel, timeToMove); }

void MainController::OpenSocialPanel(double timeToMove, bool isFinish) {
  ClosePopups();
  socialPanel.isFinish = isFinish;
  socialPanel.Open(timeToMove);
}

void MainController::OpenRulesPanel(double timeToMove) { OpenPanel(rulesPanel, timeToMove); }

MessageBoxController& MainController::OpenMsgBoxPanel(double timeToMove, std::string_view msg) {
  OpenPanel(msgBoxPanel, timeToMove);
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
