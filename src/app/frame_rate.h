// The frame-rate text of a build that asks for one. While it runs, the app never rests.
#pragma once

#include <QObject>

#include "platform/step.h"

namespace baize {

class FrameRate final : public QObject {
  Q_OBJECT
  // Empty when it is not shown.
  Q_PROPERTY(QString text MEMBER text NOTIFY changed)

 public:
  explicit FrameRate(bool showFps) {
    if (showFps) measuring = Measure();
  }

 signals:
  void changed();

 private:
  Step Measure();

  QString text;
  Step measuring;
};

}  // namespace baize
