#include "ui/scene.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QStyleHints>

#include "core/game_options.h"
#include "ui/list/thumbnail.h"
#include "ui/pictures/art.h"
#include "ui/pictures/art_provider.h"

void qml_register_types_Baize();  // NOLINT(readability-identifier-naming): generated

namespace baize {
namespace {

constexpr QSize ICON_SIZE(64, 64);
// That of the screens in most languages, which the theme takes from the application.
constexpr const char* SCREENS_FONT = "Inter";

}  // namespace

Scene::Scene(AppWindow& window, MainController& controller) : window(window) {
  // Naming the module's registration keeps the linker from dropping it.
  [[maybe_unused]] volatile auto registration = &qml_register_types_Baize;

  QGuiApplication::styleHints()->setStartDragDistance(MainController::DragThreshold());
  // A text is laid out once before it gets the font that it names, so the default is a face that the screens show
  // anyway: the toolbars' labels. Else another would be loaded for nothing, one of the system's fonts or, at a table, a
  // face that it shows nowhere. Every text names its own weight.
  QGuiApplication::setFont(QFont(SCREENS_FONT, -1, QFont::Medium));
  // The first frame need not wait for the icon.
  const auto setIcon = [&window] { window.setIcon(QPixmap::fromImage(Art::Render("icons/app", ICON_SIZE))); };
  QObject::connect(&window, &QQuickWindow::frameSwapped, &engine, setIcon,
                   static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
  QObject::connect(&window, &AppWindow::backPressed, &controller, &MainController::OnBackKey);
  QObject::connect(&window, &AppWindow::resized, &controller, &MainController::OnScreenChanged);
  QObject::connect(&window, &QWindow::visibilityChanged, &controller, [&controller](QWindow::Visibility visibility) {
    controller.gameController.SetActive(visibility != QWindow::Hidden && visibility != QWindow::Minimized);
  });
  QObject::connect(&controller, &MainController::languageChanged, &engine, &QQmlEngine::retranslate);

  controller.thumbNailGenerator.paint = Thumbnail::Paint;

  engine.addImportPath(":/");
  auto* art = new ArtProvider;
  // The table of a game opened at the start is drawn while the screens are being built.
  if (controller.IsPlaying()) {
    const QSize size = window.size();
    const QString shape = size.height() >= size.width() ? "upright" : "wide";
    art->Prepare(QString("tables/%1_%2:cover::0").arg(GameOptions::tableNum).arg(shape), size);
  }
  engine.addImageProvider("art", art);
  QQmlComponent component(&engine, QUrl("qrc:/Baize/Main.qml"));
  const QVariantMap properties{{"parent", QVariant::fromValue(window.contentItem())}};
  window.contentItem()->setSize(window.size());
  root.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
  if (!root) throw std::runtime_error(component.errorString().simplified().toStdString());
}

// The window outlives the platform, so it must get no more events.
Scene::~Scene() {
  root.reset();
  // Qt Quick keeps the pictures it was given, and drops the textures made of them only in a frame: without one more
  // frame they would outlive the window. A window that is not on the screen, minimised or destroyed by another
  // program, draws no frame, but any window can draw one into a picture.
  window.releaseResources();
  window.grabWindow();
  window.destroy();
}

MainController* AppSingleton::create(QQmlEngine* /*qmlEngine*/, QJSEngine* /*jsEngine*/) {
  QJSEngine::setObjectOwnership(MainController::inst, QJSEngine::CppOwnership);
  return MainController::inst;
}

}  // namespace baize
