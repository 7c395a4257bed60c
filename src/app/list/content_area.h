// The frame around the game list. It keeps the list and the main toolbar up to date with the player's progress.
#pragma once

#include <QObject>

#include "app/list/main_toolbar_controller.h"

namespace baize {

class MainController;

class ContentArea final : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* mainToolbar READ MainToolbar CONSTANT)

 public:
  explicit ContentArea(MainController& controller);
  ~ContentArea() override;

  void UpdateDisplay();
  void UpdateButtons() { mainToolbar.UpdateButtons(); }

 private:
  QObject* MainToolbar() { return &mainToolbar; }

  MainController& controller;
  MainToolbarController mainToolbar;
};

}  // namespace baize
