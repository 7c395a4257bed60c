#include "platform/desktop/qt/desktop_device.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <fstream>

#include "support/temporary_folder.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

TEST(DesktopDeviceTest, ClearingTheCacheEmptiesItsOwnFolderAndNoOther) {
  const TemporaryFolder caches;
  qputenv("XDG_CACHE_HOME", caches.path.c_str());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argumentCount = 1;
  char name[] = "baize";
  char* arguments[] = {name, nullptr};
  const QGuiApplication application(argumentCount, arguments);
  const QWindow window;
  DesktopDevice device(window);

  const fs::path own = caches.path / name;
  const fs::path other = caches.path / "other";
  fs::create_directories(own / "pictures");
  fs::create_directories(other);
  std::ofstream(other / "file") << "kept";
  fs::create_directory_symlink(other, own / "link");

  device.ClearCache();
  EXPECT_TRUE(fs::is_empty(own));
  EXPECT_TRUE(fs::exists(other / "file"));
}

}  // namespace
}  // namespace baize
