// A desktop computer as the device: the screen is the program's window, and the assets are compiled in.
#pragma once

#include <QWindow>
#include <optional>

#include "platform/desktop/qt/name_collation.h"
#include "platform/device.h"

namespace baize {

class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(const QWindow& window) : window(window) {}

  // In device-independent pixels, as the scenes are laid out.
  ScreenMetrics Screen() const override;
  std::string Language() const override;
  std::string Region() const override;
  bool SortsBefore(std::string_view first, std::string_view second) const override;
  bool HasNetwork() const override;
  std::optional<std::string> ReadAsset(std::string_view path) const override;
  std::optional<std::filesystem::path> CacheFolder() const override;
  void OpenUrl(std::string_view url) override;
  void ClearCache() override;
  void Quit() override;

  // The start reads the assets once, and what it has read stays mapped, a good part of the program file. Their pages
  // are let go, and come back from the file should an asset be read again.
  static void ReturnAssetPages();

 private:
  const QWindow& window;
  mutable std::optional<NameCollation> names;
};

}  // namespace baize
