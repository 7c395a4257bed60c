#include "core/game_options.h"

#include "core/sound_manager.h"
#include "core/storage.h"
#include "support/headless_test.h"

namespace baize {
namespace {

using GameOptionsTest = HeadlessTest;

TEST_F(GameOptionsTest, TheFirstFlushWritesTheWholeRecordAndFixesTheInstallTime) {
  EXPECT_TRUE(GameOptions::isNewUser);
  const int64_t firstStart = GameOptions::installTime;
  GameOptions::autoFlip = true;
  GameOptions::Flush();
  EXPECT_EQ(preferences.committed.size(), 24U);

  headless.Advance(Millis(60'000));
  GameOptions::autoFlip = false;
  GameOptions::Sync();
  EXPECT_FALSE(GameOptions::isNewUser);
  EXPECT_TRUE(GameOptions::autoFlip);
  EXPECT_EQ(GameOptions::installTime, firstStart);
}

TEST_F(GameOptionsTest, OddStoredValuesFallBack) {
  preferences.committed = {{"StockRight", 2},
                           {"TableNum", 22},
                           {"SoundVolume", 99},
                           {"InstallTime", "noon"},
                           {"TapMove", "a text"},
                           {"CardBack", int64_t{1} << 40},
                           {"RecentListStr", "Golf::Yukon:"}};
  GameOptions::Sync();
  EXPECT_FALSE(GameOptions::stockRight);
  EXPECT_TRUE(GameOptions::tapMove);
  EXPECT_EQ(GameOptions::tableNum, 0);
  EXPECT_EQ(GameOptions::cardBackNum, 0);
  EXPECT_EQ(GameOptions::soundVolume, 10);
  EXPECT_EQ(GameOptions::installTime, 0);
  GameOptions::SetRecentSet(GameOptions::GetRecentSet());
  EXPECT_EQ(Storage::GetString("RecentListStr"), "Golf:Yukon");
}

TEST_F(GameOptionsTest, ClassesScreensByDensity) {
  for (const auto& [dpi, density] : {std::pair{0.F, 0.75F}, {150, 1}, {269, 1.5}, {400, 2}, {420, 3}}) {
    headless.device.screen = {1080, 1920, dpi};
    EXPECT_EQ(GameOptions::ScreenDensity(), density) << dpi;
    GameOptions::UpdateScreenStats();
    EXPECT_EQ(GameOptions::isLargeScreen, density <= 2) << dpi;
    EXPECT_EQ(GameOptions::isXLargeScreen, density <= 1) << dpi;
  }
}

TEST_F(GameOptionsTest, SoundsOffPlaysNothingButTellsTheLength) {
  GameOptions::soundEffects = false;
  EXPECT_EQ(SoundManager::PlaySound(SoundManager::Sound::Win), 1);
  EXPECT_EQ(headless.audio.lastPlayed, "");
}

}  // namespace
}  // namespace baize
