// Fills the window with the QML scenes, and tells the main controller what happens to the window.
#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <memory>

#include "app/main_controller.h"
#include "ui/app_window.h"
#include "ui/translator.h"

namespace baize {

class Scene {
 public:
  // Throws when the scenes cannot be loaded.
  Scene(AppWindow& window, MainController& controller);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

 private:
  AppWindow& window;
  Translator translator;
  QQmlEngine engine;
  std::unique_ptr<QQuickItem> root;
};

// Gives the main controller its name in QML.
struct AppSingleton {
  Q_GADGET
  QML_FOREIGN(baize::MainController)
  QML_NAMED_ELEMENT(App)
  QML_SINGLETON

 public:
  static MainController* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
};

}  // namespace baize
