// Runs the frame loop from Qt's event loop, on one timer that is set only while something waits.
#pragma once

#include <QTimer>

#include "platform/platform.h"

namespace baize {

class FrameDriver {
 public:
  explicit FrameDriver(Platform& platform);
  ~FrameDriver();

 private:
  void SetTimer();

  Platform& platform;
  QTimer timer;
};

}  // namespace baize
