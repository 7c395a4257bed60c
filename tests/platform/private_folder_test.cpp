#include "platform/desktop/files/private_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "support/paths_of_others.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class PrivateFolderTest : public testing::Test {
 protected:
  fs::path Folder(mode_t rights) {
    const fs::path made = folder.path / ("folder" + std::to_string(++folders));
    MakeFolder(made, rights);
    return made;
  }

  TemporaryFolder folder;
  int folders = 0;
};

// Where the player's first group has their name and lists no one else, as systems that give each user a group of
// their own make it.
bool PlayersGroupIsTheirsAlone() {
  const passwd* player = getpwuid(geteuid());
  if (player == nullptr) return false;
  const std::string name = player->pw_name;
  const group* theirs = getgrgid(player->pw_gid);
  if (theirs == nullptr || name != theirs->gr_name) return false;
  for (char** member = theirs->gr_mem; *member != nullptr; ++member) {
    if (name != *member) return false;
  }
  return true;
}

// Debian's group of no one.
constexpr gid_t SHARED_GROUP = 65534;

bool Shell(const std::string& command) { return std::system((command + " 2>/dev/null").c_str()) == 0; }

TEST_F(PrivateFolderTest, WhatItMakesIsThePlayersAloneWhateverTheUmask) {
  for (const mode_t mask : {mode_t{0}, mode_t{0277}}) {
    SCOPED_TRACE(mask);
    const fs::path made = folder.path / ("data" + std::to_string(mask)) / "more" / "services";
    const mode_t usual = umask(mask);
    const PrivateFolder held(made);
    held.PrepareStore("services.db");
    umask(usual);
    EXPECT_EQ(held.Keeper(), FolderKeeper::PLAYER);
    for (const fs::path& each : {made.parent_path().parent_path(), made.parent_path(), made}) {
      EXPECT_EQ(RightsOf(each), 0700) << each;
    }
    EXPECT_EQ(RightsOf(made / "services.db"), 0600);
  }
}

struct Keeping {
  const char* given;
  std::function<bool(const fs::path&)> make;  // false where it cannot be laid out here
  FolderKeeper keeper;
  const char* reason;
};

// As the most careful database servers take their data folder: only the owner may change it, or a group that is the
// player's alone, as a system that gives each user a group of their own makes it. Another user whose first group it
// is, though no member is listed, is told of by the program's own test.
TEST_F(PrivateFolderTest, OnlyAFolderThatNoOneElseMayChangeIsThePlayers) {
  const auto rights = [](mode_t mode) { return [mode](const fs::path& at) { return chmod(at.c_str(), mode) == 0; }; };
  const auto acl = [](const char* entry) {
    return [entry](const fs::path& at) { return Shell("setfacl -m " + std::string(entry) + " " + at.string()); };
  };
  const std::vector<Keeping> cases{
      {"its own", rights(0700), FolderKeeper::PLAYER, ""},
      {"one that others may only read", rights(0755), FolderKeeper::PLAYER, ""},
      {"one that all may write to", rights(0777), FolderKeeper::OTHERS_TOO, "everyone may write"},
      {"a sticky one that all may write to", rights(01777), FolderKeeper::OTHERS_TOO, "everyone may write"},
      {"one that the player's own group may write to",
       [](const fs::path& at) { return PlayersGroupIsTheirsAlone() && chmod(at.c_str(), 0770) == 0; },
       FolderKeeper::PLAYER, ""},
      {"one that a group of others may write to",
       [](const fs::path& at) {
         return geteuid() == 0 && chown(at.c_str(), 0, SHARED_GROUP) == 0 && chmod(at.c_str(), 0770) == 0;
       },
       FolderKeeper::OTHERS_TOO, "its group may write"},
      {"one with an ACL that lets another user write", acl("u:nobody:rwx"), FolderKeeper::OTHERS_TOO,
       "an ACL lets user 65534 write"},
      {"one with an ACL that lets another group write", acl("g:nogroup:rwx"), FolderKeeper::OTHERS_TOO,
       "an ACL lets group"},
      {"one with an ACL that lets its group, of others, write",
       [](const fs::path& at) {
         return geteuid() == 0 && chown(at.c_str(), 0, SHARED_GROUP) == 0 && Shell("setfacl -m g::rwx " + at.string());
       },
       FolderKeeper::OTHERS_TOO, "its group may write"},
      // The mask takes the write away.
      {"one whose ACL mask keeps another user from writing", acl("u:nobody:rwx,m::r-x"), FolderKeeper::PLAYER, ""},
      {"one with an ACL that lets another user read", acl("u:nobody:r-x"), FolderKeeper::PLAYER, ""},
      {"another user's", [](const fs::path& at) { return geteuid() == 0 && chown(at.c_str(), ANOTHER_USER, 0) == 0; },
       FolderKeeper::ANOTHER_USER, "belongs to another user"},
  };
  for (const Keeping& each : cases) {
    SCOPED_TRACE(each.given);
    const fs::path at = Folder(0700);
    if (!each.make(at)) {
      // The ACLs need a file system that keeps them, and a folder of another user needs root.
      continue;
    }
    const UnchangedPath unchanged(at);
    const PrivateFolder held(at);
    EXPECT_EQ(held.Keeper(), each.keeper);
    EXPECT_THAT(held.Reason(), HasSubstr(each.reason));
    EXPECT_TRUE(unchanged.Holds());
  }
}

// A link on the way may be re-pointed by whoever may change the folder that it is in, and in a sticky folder by its
// owner: a home or a folder of data that is linked elsewhere by the player or the system is theirs as before.
TEST_F(PrivateFolderTest, ALinkOnTheWayIsTakenOnlyWhereNoOtherUserMayReLayIt) {
  const fs::path target = Folder(0700);
  struct Linked {
    const char* given;
    mode_t folderRights;
    bool anotherUsers;
    FolderKeeper keeper;
    const char* reason;
  };
  const std::vector<Linked> cases{
      {"the player's link in the player's folder", 0700, false, FolderKeeper::PLAYER, ""},
      {"the player's link in a sticky folder", 01777, false, FolderKeeper::PLAYER, ""},
      {"a link in a folder that all may change", 0777, false, FolderKeeper::OTHERS_TOO,
       "is a link in a folder that other users may change"},
      {"another user's link in a sticky folder", 01777, true, FolderKeeper::OTHERS_TOO, "is a link of another user's"},
  };
  for (const Linked& each : cases) {
    SCOPED_TRACE(each.given);
    if (each.anotherUsers && geteuid() != 0) continue;
    const fs::path above = Folder(each.folderRights);
    const fs::path link = above / "data";
    fs::create_directory_symlink(target, link);
    if (each.anotherUsers) lchown(link.c_str(), ANOTHER_USER, ANOTHER_USER);
    const PrivateFolder held(link);
    EXPECT_EQ(held.Keeper(), each.keeper);
    EXPECT_THAT(held.Reason(), HasSubstr(each.reason));
    // Found through the link all the same: the folder that it led to.
    struct stat through {};
    struct stat there {};
    fstat(held.Get(), &through);
    stat(target.c_str(), &there);
    EXPECT_EQ(through.st_ino, there.st_ino);
  }
  // Where no link is taken, it is refused.
  EXPECT_THAT([&] { const PrivateFolder cache(Folder(0700) / "x", {.make = true, .linkAtItsPlace = false}); },
              testing::Not(testing::Throws<std::exception>()));
  const fs::path link = Folder(0700) / "cache";
  fs::create_directory_symlink(target, link);
  EXPECT_THAT([&] { const PrivateFolder cache(link, {.make = true, .linkAtItsPlace = false}); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("is a link")));
}

// Another copy holding the lock is told as such; a lock that cannot be taken at all stops the start as well, where
// going on unlocked would let two copies write over each other.
TEST_F(PrivateFolderTest, ALockThatCannotBeTakenIsRefused) {
  const PrivateFolder held(Folder(0700));
  const Descriptor locked = held.Lock(flock);
  const PrivateFolder again(held.Path());
  EXPECT_THAT([&] { again.Lock(flock); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy is already running")));
  for (const int error : {ENOLCK, EINVAL, EOPNOTSUPP}) {
    const auto failing = [error](int, int) {
      errno = error;
      return -1;
    };
    EXPECT_THAT([&] { again.Lock(failing); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot lock the folder")))
        << error;
  }
}

struct StoreFile {
  const char* given;
  mode_t folderRights;
  std::function<void(const fs::path&)> make;
  // Empty where the file is used.
  const char* complaint;
};

TEST_F(PrivateFolderTest, AStoreFileThatIsNoPlainFileOrIsALinkIsRefusedAndLeftAsItWas) {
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
      {"a link in the player's folder", 0700, linkToAFile, "is a link"},
      {"a link to nothing", 0700, [](const fs::path& at) { fs::create_symlink("nowhere.db", at); }, "is a link"},
      {"a link beside it", 0700, [](const fs::path& at) { fs::create_symlink("nowhere", at.string() + "-journal"); },
       "-journal is a link"},
      {"a file of the player's", 0700, [](const fs::path& at) { MakeFile(at, 0600); }, ""},
  };
  for (const StoreFile& file : files) {
    SCOPED_TRACE(file.given);
    const fs::path at = Folder(file.folderRights);
    const fs::path store = at / "preferences.db";
    file.make(store);
    const UnchangedPath unchanged(fs::exists(fs::symlink_status(store)) ? store : fs::path(store.string() + "-wal"));
    const PrivateFolder held(at);
    if (*file.complaint == '\0') {
      EXPECT_NO_THROW(held.PrepareStore("preferences.db"));
    } else {
      EXPECT_THAT([&held] { held.PrepareStore("preferences.db"); },
                  testing::ThrowsMessage<std::runtime_error>(HasSubstr(file.complaint)));
    }
    EXPECT_TRUE(unchanged.Holds());
    EXPECT_FALSE(fs::exists(at / "nowhere.db"));
  }
}

// A services folder may be shared by several users: it, and what the others may read in it, is left as it is.
TEST_F(PrivateFolderTest, AFolderThatOthersMayChangeKeepsItsRightsAndThoseOfItsFiles) {
  for (const mode_t rights : {0775, 0777, 01777}) {
    const fs::path shared = Folder(rights);
    // A folder that its group may change is shared where the group is not the player's alone.
    if ((rights & S_IWOTH) == 0 && (geteuid() != 0 || chown(shared.c_str(), 0, SHARED_GROUP) != 0)) continue;
    MakeFile(shared / "services.db", 0664);
    const UnchangedPath folderUnchanged(shared);
    const UnchangedPath fileUnchanged(shared / "services.db");
    const PrivateFolder held(shared);
    EXPECT_EQ(held.Keeper(), FolderKeeper::OTHERS_TOO);
    held.PrepareStore("services.db");
    EXPECT_TRUE(folderUnchanged.Holds()) << std::oct << rights;
    EXPECT_TRUE(fileUnchanged.Holds()) << std::oct << rights;
  }
}

// The folder is held: what is opened through it is found in it, wherever its path leads later.
TEST_F(PrivateFolderTest, WhatIsOpenedThroughTheHeldFolderStaysInIt) {
  const fs::path at = Folder(0700);
  const PrivateFolder& held = PrivateFolder::Held(at);
  EXPECT_EQ(&PrivateFolder::Held(at / "."), &held);
  held.PrepareStore("a.db");
  fs::rename(at, folder.path / "moved");
  MakeFolder(at, 0700);
  const std::string through = held.PathThroughDescriptor();
  EXPECT_TRUE(fs::exists(through + "/a.db"));
  EXPECT_FALSE(fs::exists(at / "a.db"));
  const int opened = open((through + "/a.db").c_str(), O_RDONLY | O_CLOEXEC);
  EXPECT_NO_THROW(held.CheckOpened("a.db", opened));
  close(opened);
  // The path leads to another folder now, which is held anew.
  EXPECT_NE(&PrivateFolder::Held(at), &held);
  EXPECT_EQ(PrivateFolder::Held(folder.path / "moved").Keeper(), FolderKeeper::PLAYER);
}

// A folder that is not to be made is told missing exactly where opening it fails for that alone.
TEST_F(PrivateFolderTest, AMissingFolderIsToldAsOpeningItWouldTell) {
  const fs::path there = Folder(0700);
  fs::create_symlink(there / "none", folder.path / "dangling");
  fs::create_symlink(there, folder.path / "link");
  const struct {
    fs::path path;
    bool linkAtItsPlace;
    bool missing;
  } cases[] = {
      {there, false, false},
      {there / "none", false, true},
      {there / "none" / "below", false, true},
      {there / "none" / ".." / "none", false, true},
      {folder.path / "dangling", true, true},
      {folder.path / "dangling", false, false},  // the link itself is there, and is refused
      {folder.path / "link" / "none", false, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.path.string() + (each.linkAtItsPlace ? " through a link" : ""));
    EXPECT_EQ(PrivateFolder::IsMissing(each.path, each.linkAtItsPlace), each.missing);
    bool missing = false;
    try {
      const PrivateFolder opened(each.path, {.make = false, .linkAtItsPlace = each.linkAtItsPlace});
    } catch (const std::system_error& error) {
      missing = error.code() == std::errc::no_such_file_or_directory;
    } catch (const std::exception&) {
    }
    EXPECT_EQ(missing, each.missing);
  }
}

TEST_F(PrivateFolderTest, FreeSpaceIsMeasuredOneWay) {
  const PrivateFolder held(Folder(0700));
  const uint64_t byPath = FreeSpace(held.Path());
  EXPECT_GT(byPath, 0U);
  EXPECT_NEAR(static_cast<double>(held.FreeSpace()), static_cast<double>(byPath), 64.0 * 1024 * 1024);
  EXPECT_EQ(FreeSpace(-1), UINT64_MAX);
}

}  // namespace
}  // namespace baize
