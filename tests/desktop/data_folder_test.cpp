/*
 * Checks which paths DataFolder accepts, what it makes when a path is missing, and that it does
 * not start without its lock. A table sets up one unsuitable path at a time in a temporary folder
 * and expects a std::runtime_error with a given phrase and a path left unchanged. The lock is
 * tested with a lock function that fails and with two objects on the same folder.
 */
#include "platform/desktop/qt/data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "support/paths_of_others.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

struct Refusal {
  const char* given;
  // Making a device or giving something to another user takes root; for anyone else the row is
  // skipped.
  bool needsRoot;
  // Gets a path where nothing exists yet. It may also put helpers beside it, which the loop clears
  // away with the rest.
  std::function<void(const fs::path&)> make;
  const char* complaint;
};

TEST(DataFolderTest, RefusesAPathThatIsNotAFolderOrThatOthersMayChangeAndLeavesItAsItWas) {
  const std::vector<Refusal> refusals{
      {"a device", true, [](const fs::path& at) { mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)); },
       "is not a folder"},
      {"a file", false, [](const fs::path& at) { MakeFile(at, 0644); }, "is not a folder"},
      {"a program", false, [](const fs::path& at) { MakeFile(at, 0755); }, "is not a folder"},
      {"a FIFO", false, [](const fs::path& at) { mkfifo(at.c_str(), 0644); }, "is not a folder"},
      {"a link to a file", false,
       [](const fs::path& at) {
         // The link holds only a file name, which is resolved from the folder the link lies in, so
         // the target must be its neighbour.
         MakeFile(at.string() + ".target", 0644);
         fs::create_symlink(at.filename().string() + ".target", at);
       },
       "is not a folder"},
      {"a folder that all may write to", false, [](const fs::path& at) { MakeFolder(at, 0777); },
       "other users may write to"},
      {"a folder that a group of others may write to", true,
       [](const fs::path& at) {
         // The owner stays the same and only the group changes, so the group's right to write is
         // the one ground for refusal.
         MakeFolder(at, 0770);
         chown(at.c_str(), geteuid(), ANOTHER_USER);
       },
       "other users may write to"},
      {"a folder with an ACL that lets another user in", false,
       [](const fs::path& at) {
         // With 0700 the ACL entry alone lets someone else in. The row needs the setfacl program
         // and a user nobody with the id 65534, which the complaint names.
         MakeFolder(at, 0700);
         std::system(("setfacl -m u:nobody:rwx " + at.string()).c_str());
       },
       "an ACL lets user 65534 write to it"},
      {"a link that another user laid in a sticky folder", true,
       [](const fs::path& at) {
         // The given path links to sticky/link, which links to this folder. The folder is the
         // user's own and closed to others, so only the owner of the link in the middle can be the
         // reason.
         MakeFolder(at.string() + ".target", 0700);
         MakeFolder(at.parent_path() / "sticky", 01777);
         fs::create_directory_symlink(at.string() + ".target", at.parent_path() / "sticky" / "link");
         // lchown changes the link itself; chown would follow it and give away the target instead.
         lchown((at.parent_path() / "sticky" / "link").c_str(), ANOTHER_USER, ANOTHER_USER);
         fs::create_directory_symlink(at.parent_path() / "sticky" / "link", at);
       },
       "is a link of another user's"},
      {"a sticky folder that all may write to", false, [](const fs::path& at) { MakeFolder(at, 01777); },
       "other users may write to"},
      {"a link to a folder that all may write to", false,
       [](const fs::path& at) {
         MakeFolder(at.string() + ".target", 01777);
         fs::create_symlink(at.filename().string() + ".target", at);
       },
       "other users may write to"},
      {"a folder of another user", true,
       [](const fs::path& at) {
         MakeFolder(at, 0700);
         chown(at.c_str(), ANOTHER_USER, ANOTHER_USER);
       },
       "belongs to another user"},
  };
  const TemporaryFolder folder;
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.given);
    if (refusal.needsRoot && geteuid() != 0) continue;
    const fs::path given = folder.path / "given";
    refusal.make(given);
    // Recorded after the path is made and before DataFolder sees it, so that only DataFolder's own
    // changes can show.
    const UnchangedPath unchanged(given);
    EXPECT_THAT([&given] { const DataFolder data(given); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(refusal.complaint)));
    EXPECT_TRUE(unchanged.Holds());
    EXPECT_FALSE(fs::exists(given / "preferences.db"));
    // The rows share the names "given", "given.target" and "sticky", so each must find the folder
    // empty.
    for (const auto& entry : fs::directory_iterator(folder.path)) fs::remove_all(entry.path());
  }
}

TEST(DataFolderTest, MakesWhatIsMissingForThePlayerAloneWhateverTheUmaskAndKeepsTheRightsOfAFolderThatIsThere) {
  const TemporaryFolder folder;
  // With no umask nothing is taken from the rights asked for, so 0700 below must come from
  // DataFolder itself. The umask belongs to the whole process and is put back at once.
  const mode_t usual = umask(0);
  const fs::path made = folder.path / "above" / "baize";
  const DataFolder data(made);
  umask(usual);
  EXPECT_EQ(RightsOf(folder.path / "above"), 0700);
  EXPECT_EQ(RightsOf(made), 0700);

  // The player's own, which others may look into but not change.
  const fs::path own = folder.path / "own";
  MakeFolder(own, 0755);
  const UnchangedPath unchanged(own);
  EXPECT_NO_THROW(const DataFolder ownData(own));
  EXPECT_TRUE(unchanged.Holds());
}

// Running unlocked, two copies would answer with stale values and write over each other's moves.
TEST(DataFolderTest, ALockThatCannotBeTakenStopsTheStart) {
  const TemporaryFolder folder;
  // Fails as a system call does, with -1 and errno. ENOLCK is not a lock held by someone else, so
  // it must not be reported as another running copy.
  const auto noLocks = [](int, int) {
    errno = ENOLCK;
    return -1;
  };
  const auto unlocked = [&folder, &noLocks] { const DataFolder data(folder.path, noLocks); };
  EXPECT_THAT(unlocked, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot lock the folder")));
  // Has to outlive the second attempt, as it holds the lock. Both are in one process, where a
  // POSIX record lock alone would not keep them apart.
  const DataFolder first(folder.path);
  EXPECT_THAT([&folder] { const DataFolder second(folder.path); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another copy is already running")));
}

}  // namespace
}  // namespace baize
