// A platform with no window, no sound and a clock that is moved by hand: what the replay tool and the tests run on.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace baize {

// Answers with its fields, and notes what it was asked to do.
class HeadlessDevice final : public Device {
 public:
  static constexpr ScreenMetrics PORTRAIT{.width = 540, .height = 960, .dpi = 160};
  static constexpr ScreenMetrics LANDSCAPE{.width = 960, .height = 540, .dpi = 160};

  ScreenMetrics Screen() const override { return screen; }
  std::string Language() const override { return language; }
  std::string Region() const override { return region; }
  bool SortsBefore(std::string_view first, std::string_view second) const override;
  bool HasNetwork() const override { return hasNetwork; }
  std::optional<std::string> ReadAsset(std::string_view path) const override;
  std::optional<std::filesystem::path> CacheFolder() const override { return cacheFolder; }
  void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }
  void ClearCache() override { cacheCleared = true; }
  void Quit() override { quitAsked = true; }

  ScreenMetrics screen = PORTRAIT;
  std::string language = "en_US";
  std::string region = "US";
  bool hasNetwork = true;
  std::filesystem::path assetFolder;
  std::optional<std::filesystem::path> cacheFolder;
  std::vector<std::string> openedUrls;
  bool cacheCleared = false;
  bool quitAsked = false;
};

// Notes what would be heard. Every clip lasts one second.
class SilentAudio final : public Audio {
 public:
  std::optional<float> ClipLength(std::string_view /*clip*/) override { return 1.F; }
  void SetVolume(float newVolume) override { volume = newVolume; }
  void PlayOnce(std::string_view clip) override { lastPlayed = clip; }
  void PlayBackground(std::string_view clip) override { background = clip; }
  void StopBackground() override { background.clear(); }

  float volume = 1;
  std::string lastPlayed;
  std::string background;
};

class Headless {
 public:
  explicit Headless(Preferences& preferences) : platform(clock, preferences, device, audio) {}

  // Moves the clock on, stopping at each time at which something falls due to run it.
  void Advance(Millis time);

  ManualClock clock;
  HeadlessDevice device;
  SilentAudio audio;
  Platform platform;
};

}  // namespace baize
