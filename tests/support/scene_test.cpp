#include "support/scene_test.h"

namespace baize {
namespace {

void FailOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  // The offscreen platform says so of each thing that only a real window can do.
  if (message.startsWith("This plugin does not support")) return;
  // Qt Test says so of a drag that leaves the window.
  if (message.contains("occurs outside target window")) return;
  if (type != QtDebugMsg && type != QtInfoMsg) ADD_FAILURE() << message.toStdString();
}

}  // namespace

SceneTest::SceneTest() : usualHandler(qInstallMessageHandler(FailOnWarning)) {}

SceneTest::~SceneTest() {
  Quit();
  qInstallMessageHandler(usualHandler);
}

}  // namespace baize
