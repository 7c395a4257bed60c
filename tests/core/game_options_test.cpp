/*
 * Checks how the options pass between the fields of GameOptions and the stored preferences: Flush
 * writes them, and Sync reads them back and replaces what it cannot use. Further tests class
 * screens by density, switch the sounds off, and compare the files in assets/tables with
 * TABLE_COUNT.
 */
#include "core/game_options.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>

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
  // The 23 options of the next test, and InstallTime.
  EXPECT_EQ(preferences.committed.size(), 24U);

  // With the clock a minute on, an install time taken anew would differ from the first. The change
  // of autoFlip is not flushed, so only a read of the store can bring true back.
  headless.Advance(Millis(60'000));
  GameOptions::autoFlip = false;
  GameOptions::Sync();
  EXPECT_FALSE(GameOptions::isNewUser);
  EXPECT_TRUE(GameOptions::autoFlip);
  EXPECT_EQ(GameOptions::installTime, firstStart);
}

// What a new player plays with: a changed default changes play, and the new store says so.
TEST_F(GameOptionsTest, ANewPlayerStoresTheUsualOptions) {
  GameOptions::Flush();
  const Preferences::Values usual{
      {"GroupTab", 0},  {"CardBack", 0},       {"TierNum", 0},      {"CardValueNum", 0},       {"CardSuitNum", 0},
      {"TableNum", 0},  {"RewardNum", 0},      {"SoundVolume", 10}, {"IntersNoLoadedTier", 4}, {"StockRight", 0},
      {"MarkDone", 1},  {"ShowDrop", 1},       {"TapMove", 1},      {"AutoFlip", 0},           {"AutoComp", 1},
      {"Hints", 1},     {"WinAnim", 1},        {"SoundEffects", 1}, {"ShowTime", 1},           {"LiveTime", 0},
      {"ShowStats", 1}, {"RecentListStr", ""}, {"FavListStr", ""}};
  for (const auto& [key, value] : usual) {
    EXPECT_EQ(preferences.committed[key], value) << key;
  }
}

TEST_F(GameOptionsTest, OddStoredValuesFallBack) {
  // Each value is wrong in its own way: a switch that is neither 0 nor 1, a table one past the
  // last, a number out of range, and texts where numbers belong. Each gives way to a default
  // rather than to the nearest valid value: 99 becomes the usual volume of 10.
  preferences.committed = {{"StockRight", 2},
                           {"TableNum", GameOptions::TABLE_COUNT},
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
  // Reading the list and storing it again drops the empty names between and after the colons.
  GameOptions::SetRecentSet(GameOptions::GetRecentSet());
  EXPECT_EQ(Storage::GetString("RecentListStr"), "Golf:Yukon");
}

TEST_F(GameOptionsTest, ClassesScreensByDensity) {
  // A screen that reports 0 dpi gets the lowest density. The two limits include their own value:
  // 400 dpi gives 2, still large, and 150 gives 1, still extra large.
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

// A table is chosen by its number, so each number that the settings offer needs both pictures and both panel colours,
// and a picture past the count is never offered.
TEST(Tables, EveryTableHasItsPicturesAndColours) {
  const std::filesystem::path folder = std::filesystem::path(BAIZE_SOURCE_DIR) / "assets/tables";
  const auto colours = nlohmann::json::parse(std::ifstream(folder / "colors.json"));
  ASSERT_TRUE(colours.is_array());
  EXPECT_EQ(std::ssize(colours), GameOptions::TABLE_COUNT) << "colours in colors.json";
  static const std::regex COLOUR("#[0-9a-fA-F]{6}");
  // A wrong count above does not end the test, so the loop keeps to the shorter of the two:
  // indexing a const JSON array past its end is undefined.
  for (int table = 0; table < std::min<int>(GameOptions::TABLE_COUNT, std::ssize(colours)); ++table) {
    for (const char* key : {"color", "color2"}) {
      // A missing key gives an empty text, which the pattern refuses, so it is reported like a
      // malformed colour.
      EXPECT_TRUE(std::regex_match(colours[table].value(key, ""), COLOUR)) << "table " << table << ": " << key;
    }
  }
  static const std::regex PICTURE(R"((\d+)_(wide|upright)\.svg)");
  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (std::smatch match; std::regex_match(name, match, PICTURE)) {
      EXPECT_LT(std::stoi(match[1]), GameOptions::TABLE_COUNT) << name;
      ++pictures;
    }
  }
  // With the numbers held below the count, a missing picture leaves this total short.
  EXPECT_EQ(pictures, 2 * GameOptions::TABLE_COUNT) << "a wide and an upright picture of each table";
}

}  // namespace
}  // namespace baize
