// A folder that holds the player's data, tokens and password digests, or their card cache, and so is for the player's
// eyes alone. It is checked once from its own open descriptor, which it keeps: the lock, the stores and the cache are
// then opened through that descriptor, name by name and never through a link, as a database server works inside the
// data folder it has checked, so that a path re-pointed after the check leads nowhere else.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/desktop/files/descriptor.h"

namespace baize {

// Who besides the player may change what is in a folder.
enum class FolderKeeper {
  PLAYER,        // the player owns it, and no one else may write to it
  ANOTHER_USER,  // it belongs to another user
  OTHERS_TOO,    // the player owns it, but others may write to it, or may re-point a link on the way to it
};

// The bytes free for the player on the disk of a folder, or of an open one; the most there are where the disk does not
// tell, as some network disks do not. The one measure that the stores, the cache and their upkeep go by.
uint64_t FreeSpace(const std::filesystem::path& folder);
uint64_t FreeSpace(int folder);

class PrivateFolder {
 public:
  struct Options {
    // Makes what is missing, each folder for the player alone whatever the umask.
    bool make = true;
    // A link at the folder's own place is followed when it is one that only the player (or the system) could have
    // laid; a cache, which is cleared, is never reached through one.
    bool linkAtItsPlace = true;
  };
  // Takes a lock as flock(2) does.
  using LockFunction = std::function<int(int folder, int operation)>;

  // Throws when the path is not a folder, is a link where none is taken, or cannot be made or opened; whether others
  // may change it is told by Keeper().
  explicit PrivateFolder(const std::filesystem::path& path) : PrivateFolder(path, Options{}) {}
  PrivateFolder(const std::filesystem::path& path, Options options);
  // Whether the folder, or one on the way to it, is missing, which is the one reason for which a folder that is not to
  // be made is not opened and that is no fault: told without a throw, whose unwinding alone keeps some 300 kB of the
  // program and its libraries in memory, since the card cache asks this of a new cache at every card it draws.
  static bool IsMissing(const std::filesystem::path& path, bool linkAtItsPlace);
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  // The one that this process keeps open for the folder until it ends, so that what SQLite opens through it stays
  // where it was checked; opened again only where the path has come to lead to another folder.
  static const PrivateFolder& Held(const std::filesystem::path& path);

  // From what the folder is now, and the links on the way to it when it was opened.
  FolderKeeper Keeper() const;
  // Why others may change it, for the player: "its group may write to it", "an ACL lets user 1001 in" and the like.
  std::string Reason() const;

  const std::filesystem::path& Path() const { return path; }
  int Get() const { return folder.Get(); }
  // The folder as a path that the kernel resolves through the held descriptor, where /proc lets it; else the path it
  // was found at, with every link on the way resolved.
  std::string PathThroughDescriptor() const;

  // Only one copy of the program at a time. Throws when another holds it, and when the lock cannot be taken at all
  // (ENOLCK, a file system without locks): two copies would then answer with stale values and write over each other.
  // The lock is held on a descriptor of its own, until that is closed.
  Descriptor Lock(const LockFunction& lock) const;

  // Makes an empty store file in the folder that only the player may read, whatever the umask. Of one that is there, in
  // a folder that only the player can change, takes away the rights of others on it and on the files that SQLite keeps
  // beside it; SQLite gives those it makes later the rights of the file. Throws where it, or a file beside it, is a
  // link or not a plain file: a store is never opened through a link.
  void PrepareStore(std::string_view name) const;
  // Throws unless the open file is the plain file of that name in this folder.
  void CheckOpened(std::string_view name, int opened) const;
  void CheckOpened(std::string_view name, const std::filesystem::path& opened) const;

  // A folder in this one, made if missing and asked, for the player alone; never a link. -1 where it is missing or is
  // not the player's alone.
  int OpenOwnFolder(const char* name, bool make) const;

  uint64_t FreeSpace() const { return baize::FreeSpace(folder.Get()); }

 private:
  std::filesystem::path path;
  Descriptor folder{-1};
  dev_t device = 0;
  ino_t inode = 0;
  // A link on the way that another user laid or may re-point.
  std::string linkReason;
  // A folder on the way that was not there when looked for and that another made before this could.
  std::string madeReason;
  std::string resolved;
  bool throughProc = false;
};

}  // namespace baize
