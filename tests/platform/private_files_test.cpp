/*
 * Runs MakePrivateFolder and MakePrivateFile on real folders inside a temporary one and looks at
 * the rights and owners left on disk. The answer of MakePrivateFolder is compared with the rights
 * or owner that the test laid out. UnchangedPath objects made after the layout and before the
 * calls tell whether a path was left alone. The cases that need a folder of another user or group
 * run only as root, since they depend on chown.
 */
#include "platform/private_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "support/paths_of_others.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

class PrivateFilesTest : public testing::Test {
 protected:
  // The counter makes each folder a new one ("folder1", "folder2"), so that a case in a loop finds
  // nothing left by the case before it.
  fs::path Folder(mode_t rights) {
    const fs::path made = folder.path / ("folder" + std::to_string(++folders));
    MakeFolder(made, rights);
    return made;
  }

  TemporaryFolder folder;
  int folders = 0;
};

TEST_F(PrivateFilesTest, WhatItMakesIsThePlayersAloneWhateverTheUmask) {
  // A umask of 0 takes no rights away, so the 0700 and 0600 found below cannot owe anything to it.
  // It belongs to the whole process and is put back before the checks.
  const mode_t usual = umask(0);
  const fs::path made = folder.path / "data" / "more" / "services";
  EXPECT_EQ(MakePrivateFolder(made), FolderKeeper::PLAYER);
  MakePrivateFile(made / "services.db");
  umask(usual);
  for (const fs::path& each : {folder.path / "data", folder.path / "data" / "more", made}) {
    EXPECT_EQ(RightsOf(each), 0700) << each;
  }
  EXPECT_EQ(RightsOf(made / "services.db"), 0600);
}

// A services folder may be shared by several users: it, and what the others may read in it, is left as it is.
TEST_F(PrivateFilesTest, AFolderThatOthersMayChangeIsToldAndKeepsItsRightsAndThoseOfItsFiles) {
  // 02775 lets the group write and has the setgid bit, 0777 lets everyone write, and 01777 adds
  // the sticky bit, as /tmp has it.
  for (const mode_t rights : {02775, 0777, 01777}) {
    // A group of others, rather than the player's own.
    if (rights == 02775 && geteuid() != 0) continue;
    const fs::path shared = Folder(rights);
    if (rights == 02775) chown(shared.c_str(), geteuid(), ANOTHER_USER);
    MakeFile(shared / "services.db", 0664);
    const UnchangedPath folderUnchanged(shared);
    const UnchangedPath fileUnchanged(shared / "services.db");
    EXPECT_EQ(MakePrivateFolder(shared), FolderKeeper::OTHERS_TOO);
    MakePrivateFile(shared / "services.db");
    EXPECT_TRUE(folderUnchanged.Holds()) << std::oct << rights;
    EXPECT_TRUE(fileUnchanged.Holds()) << std::oct << rights;
  }
  if (geteuid() == 0) {
    // With 0755 only the owner may write, so it is the owner and not the rights that decides the
    // answer here.
    const fs::path theirs = Folder(0755);
    chown(theirs.c_str(), ANOTHER_USER, ANOTHER_USER);
    EXPECT_EQ(MakePrivateFolder(theirs), FolderKeeper::ANOTHER_USER);
  }
}

struct StoreFile {
  const char* given;
  mode_t folderRights;
  // Gets the path of the store, where nothing is yet, and lays something out there or beside it.
  std::function<void(const fs::path&)> make;
  // Empty where the file is used.
  const char* complaint;
};

TEST_F(PrivateFilesTest, AStoreFileThatIsNoPlainFileOrALinkThatAnotherMayHaveLaidIsRefusedAndLeftAsItWas) {
  // The link's target is relative, so it is looked up in the link's own folder, where the file was
  // just made.
  const auto linkToAFile = [](const fs::path& at) {
    MakeFile(at.parent_path() / "elsewhere", 0644);
    fs::create_symlink("elsewhere", at);
  };
  const std::vector<StoreFile> files{
      {"a FIFO", 0700, [](const fs::path& at) { mkfifo(at.c_str(), 0644); }, "is not a file"},
      {"a folder", 0700, [](const fs::path& at) { mkdir(at.c_str(), 0755); }, "is not a file"},
      {"a FIFO beside it", 0700, [](const fs::path& at) { mkfifo((at.string() + "-wal").c_str(), 0644); },
       "-wal is not a file"},
      {"a link in a folder that others may change", 01777, linkToAFile, "is a link"},
      // The player's own: what it leads to is not ours to change.
      {"a link in the player's folder", 0700, linkToAFile, ""},
  };
  for (const StoreFile& file : files) {
    SCOPED_TRACE(file.given);
    const fs::path store = Folder(file.folderRights) / "preferences.db";
    file.make(store);
    // With the FIFO beside it there is nothing at the store's own path, so "preferences.db-wal" is
    // watched instead.
    const UnchangedPath unchanged(fs::exists(store) ? store : fs::path(store.string() + "-wal"));
    if (*file.complaint == '\0') {
      EXPECT_NO_THROW(MakePrivateFile(store));
    } else {
      EXPECT_THAT([&store] { MakePrivateFile(store); },
                  testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file.complaint)));
    }
    EXPECT_TRUE(unchanged.Holds());
  }
}

}  // namespace
}  // namespace baize
