#include "support/scene_test.h"

namespace baize {
namespace {

void FailOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  // The offscreen platform says so of each thing that only a real window can do.
  if (message.startsWith("This plugin does not support")) return;
  if (type != QtDebugMsg && type != QtInfoMsg) ADD_FAILURE() << message.toStdString();
}

}  // namespace

SceneTest::SceneTest() : usualHandler(qInstallMessageHandler(FailOnWarning)) {}

SceneTest::~SceneTest() {
  Quit();
  qInstallMessageHandler(usualHandler);
}

}  // namespace baize
