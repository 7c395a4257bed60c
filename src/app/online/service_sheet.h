// A panel that a service opens. It lies over the app's own panels and leaves them as they are.
#pragma once

#include "app/panels/panel.h"

namespace baize {

class ServiceSheet : public Panel {
  Q_OBJECT

 public:
  void Show() { Open(SLIDE_TIME); }
  // What its close button and the back key do.
  Q_INVOKABLE virtual void Dismiss() { Close(); }
};

}  // namespace baize
