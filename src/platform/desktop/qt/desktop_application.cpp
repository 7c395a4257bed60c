#include "platform/desktop/qt/desktop_application.h"

#include <sys/eventfd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QQuickWindow>
#include <QWindow>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "build_settings.h"

namespace baize {
namespace {

int signalEvent = -1;
QtMessageHandler usualHandler = nullptr;

// The software renderer needs nothing of OpenGL, and the window system's OpenGL layer takes a while to load and to ask
// the display about, so it is left out unless it was asked for.
void LeaveOutOpenGl() {
  if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
}

// Emulated OpenGL starts four times slower than Qt Quick's own software renderer, and takes three times the memory.
void ChooseBackend() {
  const QString backend = qEnvironmentVariable("QT_QUICK_BACKEND");
  if (backend == u"software" || backend == u"softwarecontext") LeaveOutOpenGl();
  if (!backend.isEmpty() || qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) return;
  // Matched by hand: a name filter would load the regular expression engine for this alone.
  const QStringList devices = QDir("/dev/dri").entryList(QDir::System | QDir::NoDotAndDotDot);
  const bool hasGpu =
      std::ranges::any_of(devices, [](const QString& device) { return device.startsWith(u"renderD"); }) ||
      QFile::exists("/dev/nvidiactl");
  if (hasGpu) return;
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  LeaveOutOpenGl();
}

void ExitWithoutDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/) {
  if (type != QtFatalMsg) return;
  std::cerr << "baize: cannot open a display; check DISPLAY or QT_QPA_PLATFORM\n";
  std::_Exit(EXIT_FAILURE);
}

// A machine without sound is nothing to complain of.
void LogUnlessAboutAudio(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (!message.startsWith("PulseAudioService")) usualHandler(type, context, message);
}

}  // namespace

DesktopApplication::DesktopApplication(char* programName) : arguments{programName, nullptr} {
  ChooseBackend();
  QGuiApplication::setApplicationName("baize");
  QGuiApplication::setApplicationDisplayName(QString::fromStdString(std::string(build_settings::PRODUCT_NAME)));
  // Names the menu entry that the window belongs to, which a desktop on Wayland reads.
  QGuiApplication::setDesktopFileName(QString::fromStdString(std::string(build_settings::STORE_ID)));
  usualHandler = qInstallMessageHandler(ExitWithoutDisplay);
  application.emplace(argumentCount, arguments);
  qInstallMessageHandler(LogUnlessAboutAudio);
  QuitOnSignals();
  application->installNativeEventFilter(&windowGoneWatch);
}

// A signal handler may do next to nothing, so it only wakes the event loop.
void DesktopApplication::QuitOnSignals() {
  signalEvent = eventfd(0, EFD_CLOEXEC);
  signalNotifier.emplace(signalEvent, QSocketNotifier::Read);
  QObject::connect(&*signalNotifier, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { eventfd_write(signalEvent, 1); });
}

bool WindowGoneWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
  constexpr uint8_t SENT_BY_A_CLIENT = 0x80;
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & ~SENT_BY_A_CLIENT) != XCB_DESTROY_NOTIFY) return false;
  // Qt destroys a window of its own only once it has let go of it, so a window that it still holds was destroyed by
  // someone else.
  const xcb_window_t destroyed = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
  const QWindowList windows = QGuiApplication::topLevelWindows();
  if (std::ranges::any_of(windows, [destroyed](QWindow* window) {
        return window->handle() != nullptr && window->winId() == destroyed;
      })) {
    QCoreApplication::exit();
  }
  return false;
}

}  // namespace baize
