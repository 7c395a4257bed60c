// The process as a Qt application: on a display, with a way to draw that suits the machine, and leaving its event loop
// on SIGTERM and SIGINT.
#pragma once

#include <QGuiApplication>
#include <QSocketNotifier>
#include <optional>

namespace baize {

class DesktopApplication {
 public:
  // Without a display Qt cannot go on: the process then ends with one line on standard error.
  explicit DesktopApplication(char* programName);

 private:
  void QuitOnSignals();

  int argumentCount = 1;
  char* arguments[2];
  std::optional<QGuiApplication> application;
  std::optional<QSocketNotifier> signalNotifier;
};

}  // namespace baize
