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

// A card file as the cache writes it: its name, and a header that begins with the letters and the version.
void MakeCard(const fs::path& path) { std::ofstream(path) << "BZC2 and pixels"; }

// Only what the program wrote there goes: the card files, their drafts and their folder. Whatever else is there stays,
// and a link is never followed, whether it stands for the cache folder or for a file in it.
TEST_F(DesktopDeviceTest, ClearingTheCacheRemovesOnlyWhatTheProgramWroteThere) {
  const TemporaryFolder caches;
  qputenv("XDG_CACHE_HOME", caches.path.c_str());
  const fs::path own = caches.path / name;
  const fs::path cards = own / "cards";
  const fs::path elsewhere = caches.path / "elsewhere";
  fs::create_directories(cards);
  fs::create_directories(elsewhere);
  // As the program makes them, whatever the umask: one that others may change is not cleared.
  for (const fs::path& folder : {own, cards}) fs::permissions(folder, fs::perms::owner_all);
  const std::string card = std::string(40, 'a') + ".card";
  MakeCard(cards / card);
  std::ofstream(cards / (card + ".Xy12ab")).flush();
  MakeCard(elsewhere / card);
  std::ofstream(own / "notes") << "the player's";
  fs::create_directory_symlink(elsewhere, own / "link");
  fs::create_symlink(elsewhere / card, cards / (std::string(40, 'b') + ".card"));

  device.ClearCache();
  EXPECT_FALSE(fs::exists(cards / card));
  EXPECT_FALSE(fs::exists(cards / (card + ".Xy12ab")));
  EXPECT_TRUE(fs::exists(own / "notes"));
  EXPECT_TRUE(fs::exists(elsewhere / card));
  // The link of another program's stays, and with it the folder of cards.
  EXPECT_TRUE(fs::is_symlink(cards / (std::string(40, 'b') + ".card")));
  fs::remove(cards / (std::string(40, 'b') + ".card"));
  device.ClearCache();
  EXPECT_FALSE(fs::exists(cards));
  EXPECT_TRUE(fs::is_symlink(own / "link"));

  // The cache folder a link to another: that one is left as it was.
  fs::remove_all(own);
  fs::create_directories(elsewhere / "cards");
  fs::permissions(elsewhere, fs::perms::owner_all);
  fs::permissions(elsewhere / "cards", fs::perms::owner_all);
  MakeCard(elsewhere / "cards" / card);
  fs::create_directory_symlink(elsewhere, own);
  device.ClearCache();
  EXPECT_TRUE(fs::exists(elsewhere / "cards" / card));
  EXPECT_TRUE(fs::exists(elsewhere / card));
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
