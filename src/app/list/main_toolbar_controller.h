// The toolbar of the game list, in either direction: the trophies, the gems, and three buttons.
#pragma once

#include <QObject>

#include "app/toolbar_link.h"

namespace baize {

class MainToolbarController final : public QObject, public ToolbarController {
  Q_OBJECT
  Q_PROPERTY(QObject* link READ Link CONSTANT)
  Q_PROPERTY(int trophyCount READ TrophyCount NOTIFY countsChanged)
  Q_PROPERTY(int gemCount READ GemCount NOTIFY countsChanged)
  Q_PROPERTY(bool hasLeaderboards READ HasLeaderboards NOTIFY buttonsChanged)

 public:
  void UpdateCounts() { emit countsChanged(); }
  void UpdateButtons() override { emit buttonsChanged(); }
  void ButtonClicked(int buttonNum) override;

 signals:
  void countsChanged();
  void buttonsChanged();

 private:
  QObject* Link() { return &link; }
  static int TrophyCount();
  static int GemCount();
  static bool HasLeaderboards();

  ToolbarLink link{*this};
};

}  // namespace baize
