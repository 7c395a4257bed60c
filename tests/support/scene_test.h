// A test of the whole app in an offscreen window: real scenes and real input events, with preferences in memory and one
// hand-driven clock for steps and animations. Any warning from Qt or QML fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/offscreen_app.h"

namespace baize {

class SceneTest : public testing::Test, public OffscreenApp {
 protected:
  SceneTest();
  ~SceneTest() override;

 private:
  QtMessageHandler usualHandler;
};

}  // namespace baize
