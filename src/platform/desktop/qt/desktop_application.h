// The process as a Qt application: on a display, with a way to draw that suits the machine, and leaving its event loop
// on SIGTERM and SIGINT, and when another program destroys its window.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <optional>

namespace baize {

// A window manager asks a window to close, and the window closes itself; but any program on the display may destroy
// the window outright, as `xdotool windowclose` does. Qt then goes on with no window and nothing to end it, holding
// the data folder. This ends the event loop instead, as a signal does.
class WindowGoneWatch final : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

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
  WindowGoneWatch windowGoneWatch;
};

}  // namespace baize
