#include "platform/desktop/qt/desktop_device.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QResource>
#include <cstdint>
#include <fstream>

#include "support/temporary_folder.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

// The device of an application off screen.
class DesktopDeviceTest : public testing::Test {
 protected:
  const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
  int argumentCount = 1;
  char name[6] = "baize";
  char* arguments[2] = {name, nullptr};
  const QGuiApplication application{argumentCount, arguments};
  const QWindow window;
  DesktopDevice device{window};
};

TEST_F(DesktopDeviceTest, ClearingTheCacheEmptiesItsOwnFolderAndNoOther) {
  const TemporaryFolder caches;
  qputenv("XDG_CACHE_HOME", caches.path.c_str());

  const fs::path own = caches.path / name;
  const fs::path other = caches.path / "other";
  fs::create_directories(own / "pictures");
  fs::create_directories(other);
  std::ofstream(other / "file") << "kept";
  fs::create_directory_symlink(other, own / "link");

  const mode_t usual = umask(0);
  device.ClearCache();
  umask(usual);
  EXPECT_TRUE(fs::is_empty(own));
  EXPECT_EQ(fs::status(own).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(fs::exists(other / "file"));
}

// Whether the page at the address is in memory, as the process's own page table tells.
bool IsMapped(const void* address) {
  const int table = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  uint64_t entry = 0;
  const auto at = static_cast<off_t>(reinterpret_cast<uintptr_t>(address) / page * sizeof entry);
  const bool read = pread(table, &entry, sizeof entry, at) == sizeof entry;
  close(table);
  return read && (entry >> 63) != 0;
}

TEST_F(DesktopDeviceTest, AssetsReadAtTheStartLeaveNoPagesMappedAndReadTheSameLater) {
  const std::string path = "tables/0_wide.svg";
  const QResource resource(QString::fromStdString(":/assets/" + path));
  ASSERT_GT(resource.size(), 3 * sysconf(_SC_PAGESIZE)) << "a picture of several pages";
  const uchar* middle = resource.data() + resource.size() / 2;

  const std::optional<std::string> first = device.ReadAsset(path);
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(IsMapped(middle));
  DesktopDevice::ReturnAssetPages();
  EXPECT_FALSE(IsMapped(middle));
  EXPECT_EQ(device.ReadAsset(path), first);
}

}  // namespace
}  // namespace baize
