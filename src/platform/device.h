// What the program asks of the device that it runs on, besides storage and time.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace baize {

struct ScreenMetrics {
  int width = 0;  // pixels
  int height = 0;
  float dpi = 0;  // 0 when unknown

  bool IsLandscape() const { return height < width; }
};

class Device {
 public:
  virtual ~Device() = default;

  // The area that the program may draw on.
  virtual ScreenMetrics Screen() const = 0;
  // A locale name such as "de" or "pt_BR".
  virtual std::string Language() const = 0;
  // A two-letter code such as "DE".
  virtual std::string Region() const = 0;
  // The order of two texts in the device's culture.
  virtual bool SortsBefore(std::string_view first, std::string_view second) const = 0;
  virtual bool HasNetwork() const = 0;
  // A file that ships with the program, by its path under assets/.
  virtual std::optional<std::string> ReadAsset(std::string_view path) const = 0;

  // Where the program may keep what it can make again, or nothing when it keeps no such files.
  virtual std::optional<std::filesystem::path> CacheFolder() const = 0;

  virtual void OpenUrl(std::string_view url) = 0;
  // Empties the program's own cache folder.
  virtual void ClearCache() = 0;
  virtual void Quit() = 0;
};

}  // namespace baize
