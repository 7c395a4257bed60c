/*
 * Runs the app in a window of Qt's offscreen platform and plays it with synthetic input. Start
 * builds window, app and scene in that order, and Quit takes them down in reverse. Two kinds of
 * time meet here: Advance moves the headless clock, which also drives the QML animations, while
 * Settle first waits in real time for pictures to load. Find looks up items by name or text, and
 * the helpers for areas, texts and clicks on a path build on it. Input ends in ProcessEvents, so
 * layouts are up to date when a test looks next.
 */
#include "support/offscreen_app.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QTest>
#include <QVariantAnimation>

namespace baize {
namespace {

constexpr int PATIENCE_MILLIS = 60'000;

void MakeApplicationOnce() {
  // An application that exists already is used as it is, with none of the settings below.
  if (qGuiApp != nullptr) return;
  // QGuiApplication keeps referring to the count and the arguments for as long as it lives, so
  // they are static. The platform and the graphics API must be chosen before the application and
  // the first window exist.
  static int argumentCount = 1;
  static char name[] = "baize-offscreen";
  static char* arguments[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  // Never destroyed: Qt's own statics would be gone by then.
  new QGuiApplication(argumentCount, arguments);
}

template <typename Test>
QQuickItem* FindUnder(QQuickItem& parent, const Test& matches) {
  // Later siblings are painted over earlier ones of equal z, so going backwards finds the upper
  // one first. A hidden item rules out all that is under it, and an item is tried before its own
  // children.
  const QList<QQuickItem*> children = parent.childItems();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!(*child)->isVisible()) continue;
    if (matches(**child)) return *child;
    if (QQuickItem* found = FindUnder(**child, matches)) return found;
  }
  return nullptr;
}

}  // namespace

// Makes Qt's animations follow the headless clock, so they move on only when Advance calls
// advance(). The clock is held by reference and must outlive this.
class OffscreenApp::Animations final : public QAnimationDriver {
 public:
  // While only timers run Qt goes by the real time, so one animation that shows nothing runs all along.
  explicit Animations(const Clock& clock) : clock(clock) {
    // Installed before the animation starts, so that the animation runs on this driver from the
    // beginning.
    install();
    endless.setEndValue(1);
    endless.setLoopCount(-1);
    endless.start();
    QCoreApplication::sendPostedEvents();
  }

  qint64 elapsed() const override { return clock.EngineTime().count(); }

 private:
  const Clock& clock;
  QVariantAnimation endless;
};

OffscreenApp::OffscreenApp() {
  MakeApplicationOnce();
  headless.device.assetFolder = BAIZE_SOURCE_DIR "/assets";
  animations = std::make_unique<Animations>(headless.clock);
}

OffscreenApp::~OffscreenApp() { Quit(); }

void OffscreenApp::Start(QSize size, std::string_view gameName) {
  // The device learns the size before the app is built, so the app never starts on the old one.
  SetScreen(size);
  window.emplace(size);
  app.emplace();
  app->StartDeepLinkGame(gameName);
  scene.emplace(*window, *app);
  window->show();
  if (!QTest::qWaitForWindowActive(&*window)) throw std::runtime_error("the window did not come up");
  ProcessEvents();
}

void OffscreenApp::Quit() {
  // The scene was built on the window and the app, so it goes before both.
  scene.reset();
  app.reset();
  window.reset();
}

void OffscreenApp::Restart(std::string_view gameName) {
  const QSize size = window->size();
  Quit();
  // Only the committed part is carried over. The member is assigned to rather than replaced,
  // because `headless` was built on that very object.
  MemoryPreferences found;
  found.committed = preferences.committed;
  preferences = found;
  Start(size, gameName);
}

void OffscreenApp::Resize(QSize size) {
  SetScreen(size);
  window->resize(size);
  ProcessEvents();
  Advance(FrameLoop::FRAME_TIME);
}

void OffscreenApp::Advance(Millis time) {
  // The last step may be shorter than a frame: if a frame were 16 ms, 40 ms would go as 16, 16 and
  // 8. A time of zero only processes events.
  for (; time > Millis{0}; time -= FrameLoop::FRAME_TIME) {
    headless.Advance(std::min(time, FrameLoop::FRAME_TIME));
    animations->advance();
    QCoreApplication::sendPostedEvents();
  }
  ProcessEvents();
}

void OffscreenApp::Settle() {
  const auto isLoading = [](const QQuickItem& item) {
    return item.inherits("QQuickImage") && item.property("status").toInt() == QQmlComponent::Loading;
  };
  const auto allDrawn = [&] { return !window || FindUnder(*window->contentItem(), isLoading) == nullptr; };
  // This wait does not move the headless clock; the Advance after it does.
  if (!QTest::qWaitFor(allDrawn, PATIENCE_MILLIS)) throw std::runtime_error("a picture never came");
  Advance(Millis{400});
}

QQuickItem* OffscreenApp::Find(const QString& path) const {
  QQuickItem* item = window->contentItem();
  // Each name is sought inside the item found for the one before, without going back to try
  // another match. An objectName anywhere below wins over a text, and a text that holds a slash
  // cannot be found.
  for (const QString& name : path.split('/')) {
    QQuickItem* named = FindUnder(*item, [&](const QQuickItem& child) { return child.objectName() == name; });
    item = named != nullptr ? named
                            : FindUnder(*item, [&](const QQuickItem& child) { return child.property("text") == name; });
    if (item == nullptr) break;
  }
  return item;
}

QQuickItem& OffscreenApp::Item(const QString& path) const {
  QQuickItem* item = Find(path);
  if (item == nullptr) throw std::runtime_error("nothing on the screen is called " + path.toStdString());
  return *item;
}

std::string OffscreenApp::TextOf(const QString& path) const {
  return Item(path).property("text").toString().toStdString();
}

QRectF OffscreenApp::AreaOf(const QString& path) const {
  const QQuickItem& item = Item(path);
  return item.mapRectToScene({{}, item.size()});
}

QPointF OffscreenApp::OnBoard(Point locn) const {
  const QRectF board = AreaOf("board");
  // One scale, taken from the width, serves both axes. On a board 540 units wide and drawn 270
  // pixels wide, the point (100, 200) lies 50 right of and 100 below its corner.
  return board.topLeft() + QPointF(locn.x, locn.y) * board.width() / Game().BoardSize().width;
}

QPointF OffscreenApp::TopOf(const Pile& pile) const {
  // An empty pile has no card to ask, so its own position stands in for the corner.
  const Point corner = pile.IsEmpty() ? pile.position : pile.CardCorner(pile.GetSize() - 1);
  return OnBoard(corner + Point{Card::SIZE.width / 2, Card::SIZE.height / 2});
}

void OffscreenApp::Click(const QString& path) {
  Click(AreaOf(path).center());
  Settle();
}

// Unlike the click on a path, this does not settle, so a test can look at what follows at once.
void OffscreenApp::Click(QPointF point) {
  Press(point);
  Release(point);
}

void OffscreenApp::Press(QPointF point) {
  QTest::mousePress(&*window, Qt::LeftButton, {}, point.toPoint());
  ProcessEvents();
}

void OffscreenApp::MoveTo(QPointF point) {
  QTest::mouseMove(&*window, point.toPoint(), static_cast<int>(FrameLoop::FRAME_TIME.count()));
  Advance(FrameLoop::FRAME_TIME);
}

void OffscreenApp::Release(QPointF point) {
  QTest::mouseRelease(&*window, Qt::LeftButton, {}, point.toPoint());
  ProcessEvents();
}

void OffscreenApp::Drag(QPointF from, QPointF to) {
  constexpr int STEPS = 8;
  Press(from);
  // The last step lands exactly on `to`, so the release comes where the pointer already is. From x
  // 0 to 80 the moves go to 10, 20 and so on up to 80.
  for (int step = 1; step <= STEPS; ++step) MoveTo(from + (to - from) * step / STEPS);
  Release(to);
}

void OffscreenApp::Wheel(QPointF point, int notchesDown) {
  // Qt counts turning towards the user as negative, so 2 notches down are sent as -240.
  QWheelEvent event(point, window->mapToGlobal(point), {}, {0, -notchesDown * QWheelEvent::DefaultDeltasPerStep}, {},
                    {}, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&*window, &event);
  ProcessEvents();
}

void OffscreenApp::Type(const QString& text) {
  // Only Latin-1 letters can be typed, because toLatin1 turns others into 0.
  for (const QChar letter : text) QTest::keyClick(&*window, letter.toLatin1());
  ProcessEvents();
}

void OffscreenApp::Key(Qt::Key key) {
  QTest::keyClick(&*window, key);
  ProcessEvents();
}

void OffscreenApp::Back() {
  Key(Qt::Key_Escape);
  Settle();
}

QImage OffscreenApp::Screenshot() { return window->grabWindow(); }

// Layouts settle when a frame is drawn, so this draws what has changed.
void OffscreenApp::ProcessEvents() {
  QCoreApplication::processEvents();
  // processEvents leaves deleteLater objects alone when no event loop is running, so they are
  // deleted explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (!window) return;
  QEvent frame(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&*window, &frame);
}

void OffscreenApp::SetScreen(QSize size) {
  headless.device.screen.width = size.width();
  headless.device.screen.height = size.height();
}

}  // namespace baize
