// The panel over a game: its menu, or the congratulations after a win.
#pragma once

#include "app/panels/panel.h"

namespace baize {

class GamePopup final : public Panel {
  Q_OBJECT
  Q_PROPERTY(bool showingFinish MEMBER showingFinish NOTIFY changed)
  Q_PROPERTY(QString header MEMBER header NOTIFY changed)
  Q_PROPERTY(QString msg MEMBER msg NOTIFY changed)
  // Each is empty when it is not to be shown.
  Q_PROPERTY(QString playTime MEMBER playTime NOTIFY changed)
  Q_PROPERTY(QString bestTime MEMBER bestTime NOTIFY changed)
  Q_PROPERTY(bool canRestart MEMBER canRestart NOTIFY changed)

 public:
  // Set by the opener: it follows a win.
  bool isFinish = false;

 signals:
  void changed();

 private:
  void OnOpened() override;
  void ShowFinish();
  void ShowMenu();

  bool showingFinish = false;
  QString header;
  QString msg;
  QString playTime;
  QString bestTime;
  bool canRestart = false;
};

}  // namespace baize
