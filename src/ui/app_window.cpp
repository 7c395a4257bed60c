#include "ui/app_window.h"

#include <QCoreApplication>
#include <QScreen>

#include "core/storage.h"

namespace baize {
namespace {

constexpr QSize USUAL_SIZE(1280, 800);
constexpr QSize LEAST_SIZE(320, 320);
constexpr double GREATEST_SCREEN_SHARE = 0.9;

bool IsBackKey(const QEvent& event) {
  if (event.type() == QEvent::MouseButtonPress) {
    return static_cast<const QMouseEvent&>(event).button() == Qt::BackButton;
  }
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  return (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back) && !key.isAutoRepeat();
}

}  // namespace

AppWindow::AppWindow(std::optional<QSize> size) {
  setMinimumSize(LEAST_SIZE);
  resize(size.value_or(USUAL_SIZE.boundedTo(screen()->availableSize() * GREATEST_SCREEN_SHARE)).expandedTo(LEAST_SIZE));
}

bool AppWindow::event(QEvent* event) {
  if (event->type() == QEvent::Resize) emit resized();
  // A window that Qt closes is torn down at once, before the scene has let go of its pictures, and so can draw no
  // frame to drop the textures made of them. Closed by the window manager, the program ends as it does on a signal:
  // the window lives on until the scene is gone.
  if (event->type() == QEvent::Close) {
    event->ignore();
    QCoreApplication::exit();
    return true;
  }
  if (!event->isInputEvent()) return QQuickWindow::event(event);
  const Storage::Transaction transaction;
  if (!IsBackKey(*event)) return QQuickWindow::event(event);
  emit backPressed();
  return true;
}

}  // namespace baize
