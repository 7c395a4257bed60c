// The whole app in an offscreen window on the headless platform, and the hands of a player to use it.
#pragma once

#include <memory>
#include <optional>

#include "app/main_controller.h"
#include "platform/headless.h"
#include "ui/scene.h"

namespace baize {

class OffscreenApp {
 public:
  static constexpr QSize PHONE{360, 640};
  static constexpr QSize UPRIGHT{540, 960};
  static constexpr QSize WIDE{1280, 800};

  // The platform is there at once, so that stored data can be prepared before Start.
  OffscreenApp();
  ~OffscreenApp();

  void Start(QSize size = UPRIGHT, std::string_view gameName = {});
  void Quit();
  // Quits, drops what was never committed, and starts again at the same size.
  void Restart(std::string_view gameName = {});
  void Resize(QSize size);
  // Moves the clock on frame by frame, for steps and QML animations alike.
  void Advance(Millis time);
  // Waits for the pictures that are drawn on another thread, and long enough for a panel to slide.
  void Settle();

  // The topmost visible item with this objectName, or else with this text. "sheet/close" looks for one inside another.
  QQuickItem* Find(const QString& path) const;
  bool Shows(const QString& path) const { return Find(path) != nullptr; }
  // These throw when there is no such item.
  QQuickItem& Item(const QString& path) const;
  std::string TextOf(const QString& path) const;
  QRectF AreaOf(const QString& path) const;

  // The game in play, and where in the window a point of its board or the top card of a pile is.
  CardGame& Game() const { return *app->gameController.Game(); }
  QPointF OnBoard(Point locn) const;
  QPointF TopOf(const Pile& pile) const;

  // Clicks the middle of an item, and settles.
  void Click(const QString& path);
  void Click(QPointF point);
  void Press(QPointF point);
  void MoveTo(QPointF point);
  void Release(QPointF point);
  void Drag(QPointF from, QPointF to);
  void Wheel(QPointF point, int notchesDown);
  void Type(const QString& text);
  void Key(Qt::Key key);
  void Back();
  QImage Screenshot();

  MemoryPreferences preferences;
  Headless headless{preferences};
  std::optional<AppWindow> window;
  std::optional<MainController> app;

 private:
  class Animations;

  void ProcessEvents();
  void SetScreen(QSize size);

  std::unique_ptr<Animations> animations;
  std::optional<Scene> scene;
};

}  // namespace baize
