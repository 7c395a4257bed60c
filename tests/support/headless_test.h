// A test on a fresh headless platform: empty preferences, default options, the real assets and a hand-driven clock.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_options.h"
#include "platform/headless.h"

namespace baize {

class HeadlessTest : public testing::Test {
 protected:
  HeadlessTest() {
    headless.device.assetFolder = BAIZE_SOURCE_DIR "/assets";
    GameOptions::Sync();
  }

  MemoryPreferences preferences;
  Headless headless{preferences};
};

}  // namespace baize
