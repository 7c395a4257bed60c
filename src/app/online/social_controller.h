// The sign-in popup: offers a sign-in, shows whether there is one, and records a refusal.
#pragma once

#include "app/panels/panel.h"

namespace baize {

class SocialController final : public Panel {
  Q_OBJECT
  Q_PROPERTY(bool signedIn READ IsSignedIn NOTIFY changed)
  Q_PROPERTY(bool canSignIn READ CanSignIn NOTIFY changed)

 public:
  Q_INVOKABLE void LogInWithFacebook();
  // The decline button. It also signs the player out, and the offer after a win is never made again.
  Q_INVOKABLE void ClosePopup();

  // Opened after a win, so closing it leads to the won view and not to the settings.
  bool isFinish = false;

 signals:
  void changed();

 private:
  static bool IsSignedIn();
  static bool CanSignIn();
};

}  // namespace baize
