// The program's one window. Whatever an input event saves is committed together, before the frame that shows it.
#pragma once

#include <QQuickWindow>
#include <optional>

namespace baize {

class AppWindow final : public QQuickWindow {
  Q_OBJECT

 public:
  // Without a size it takes one that suits the screen.
  explicit AppWindow(std::optional<QSize> size);

 signals:
  // Escape, or the back button of a mouse or keyboard.
  void backPressed();
  void resized();

 protected:
  bool event(QEvent* event) override;
};

}  // namespace baize
