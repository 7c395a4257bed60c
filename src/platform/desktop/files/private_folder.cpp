#include "platform/desktop/files/private_folder.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/log.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OTHERS = S_IRWXG | S_IRWXO;
constexpr mode_t PRIVATE_FILE = S_IRUSR | S_IWUSR;
constexpr int FOLDER_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
// As the kernel counts them before it gives up with ELOOP.
constexpr int MOST_LINKS = 40;

uint64_t Free(int status, const struct statvfs& disk) {
  if (status != 0) return std::numeric_limits<uint64_t>::max();
  return uint64_t{disk.f_bavail} * disk.f_frsize;
}

// The access ACL as the kernel keeps it in its extended attribute: a version word, then entries of a tag, the rights
// and the user or group they name.
constexpr uint32_t ACL_VERSION = 2;
constexpr uint16_t ACL_USER = 0x02;
constexpr uint16_t ACL_GROUP_OBJ = 0x04;
constexpr uint16_t ACL_GROUP = 0x08;
constexpr uint16_t ACL_MASK = 0x10;
constexpr uint16_t ACL_WRITE = 0x02;

struct AclEntry {
  uint16_t tag = 0;
  uint16_t rights = 0;
  uint32_t id = 0;
};

// Of an open folder, or, where it is given, of the folder at that path with no link in it.
std::optional<std::vector<AclEntry>> AccessAcl(int folder, const char* path) {
  std::array<char, 4096> bytes{};
  constexpr const char* NAME = "system.posix_acl_access";
  const ssize_t size = path != nullptr ? lgetxattr(path, NAME, bytes.data(), bytes.size())
                                       : fgetxattr(folder, NAME, bytes.data(), bytes.size());
  if (size < 0) return std::nullopt;
  uint32_t version = 0;
  constexpr size_t ENTRY = 8;
  if (size < ssize_t{sizeof(version)} || (static_cast<size_t>(size) - sizeof(version)) % ENTRY != 0) {
    // One that cannot be read may let anyone in.
    return std::vector<AclEntry>{{.tag = ACL_USER, .rights = ACL_WRITE, .id = std::numeric_limits<uint32_t>::max()}};
  }
  std::memcpy(&version, bytes.data(), sizeof(version));
  std::vector<AclEntry> entries;
  for (size_t at = sizeof(version); at < static_cast<size_t>(size); at += ENTRY) {
    AclEntry entry;
    std::memcpy(&entry.tag, bytes.data() + at, 2);
    std::memcpy(&entry.rights, bytes.data() + at + 2, 2);
    std::memcpy(&entry.id, bytes.data() + at + 4, 4);
    entries.push_back(entry);
  }
  if (version != ACL_VERSION) entries.push_back({.tag = ACL_USER, .rights = ACL_WRITE, .id = ~0U});
  return entries;
}

// Where each user has a group of their own, of the same name, as many systems make them, folders made under the usual
// umask 002 of such systems may be written by that group alone. It is the player's alone only when no one else is in
// it: not listed as a member, and not as the first group of any other user that the system lists. Whoever can be in it
// without being listed where the system does not list its users is not seen; every user the system lists is.
bool IsPlayersOwnGroup(gid_t id) {
  static std::mutex listing;
  const std::lock_guard lock(listing);
  std::vector<char> buffer(1 << 16);
  passwd player{};
  passwd* foundPlayer = nullptr;
  if (getpwuid_r(geteuid(), &player, buffer.data(), buffer.size() / 2, &foundPlayer) != 0 || foundPlayer == nullptr ||
      player.pw_gid != id) {
    return false;
  }
  const std::string name = player.pw_name;
  group players{};
  group* foundGroup = nullptr;
  char* const groupBuffer = buffer.data() + buffer.size() / 2;
  if (getgrgid_r(id, &players, groupBuffer, buffer.size() / 2, &foundGroup) != 0 || foundGroup == nullptr ||
      name != players.gr_name) {
    return false;
  }
  for (char** member = players.gr_mem; *member != nullptr; ++member) {
    if (name != *member) return false;
  }
  bool alone = true;
  setpwent();
  while (const passwd* user = getpwent()) {
    if (user->pw_gid == id && user->pw_uid != player.pw_uid) alone = false;
  }
  endpwent();
  return alone;
}

// Why others than the owner may change what is in the folder, or nothing. As the most careful database servers take
// their data folder: no group write, but for a group that is the player's alone; and no ACL entry that lets another
// user or group write. Reading is the owner's to allow.
std::optional<std::string> WhyOthersMayWrite(int folder, const struct stat& status, const char* path = nullptr) {
  if ((status.st_mode & S_IWOTH) != 0) return "everyone may write to it";
  bool groupWrites = (status.st_mode & S_IWGRP) != 0;
  if (const std::optional<std::vector<AclEntry>> acl = AccessAcl(folder, path)) {
    // With named entries, the group bits of the mode are the mask.
    uint16_t mask = 07;
    for (const AclEntry& entry : *acl) {
      if (entry.tag == ACL_MASK) mask = entry.rights;
    }
    for (const AclEntry& entry : *acl) {
      if ((entry.rights & mask & ACL_WRITE) == 0) continue;
      if (entry.tag == ACL_USER && entry.id != status.st_uid) {
        return "an ACL lets user " + std::to_string(entry.id) + " write to it";
      }
      if (entry.tag == ACL_GROUP) return "an ACL lets group " + std::to_string(entry.id) + " write to it";
    }
    for (const AclEntry& entry : *acl) {
      if (entry.tag == ACL_GROUP_OBJ) groupWrites = (entry.rights & mask & ACL_WRITE) != 0;
    }
  }
  if (groupWrites && !IsPlayersOwnGroup(status.st_gid)) return "its group may write to it";
  return std::nullopt;
}

// A link may be re-pointed by whoever may write to its folder; in a sticky folder only by the link's owner and the
// folder's. The system's own and the player's are trusted.
std::optional<std::string> WhyLinkIsNotSafe(const fs::path& link, uid_t linkOwner, const fs::path& above) {
  const uid_t player = geteuid();
  const auto trusted = [player](uid_t user) { return user == player || user == 0; };
  if (!trusted(linkOwner)) return link.string() + " is a link of another user's";
  // The folder may be one that the player can pass through but not list.
  struct stat status {};
  if (lstat(above.c_str(), &status) != 0) return link.string() + " is a link in a folder that cannot be looked at";
  if (!trusted(status.st_uid)) return link.string() + " is a link in a folder of another user's";
  if (WhyOthersMayWrite(-1, status, above.c_str()) && (status.st_mode & S_ISVTX) == 0) {
    return link.string() + " is a link in a folder that other users may change";
  }
  return std::nullopt;
}

struct Resolved {
  // The part that is there, with no link in it.
  fs::path found;
  // What is missing below it.
  std::vector<std::string> missing;
  std::string linkReason;
};

// As the kernel walks a path, each link that it would follow checked on the way.
Resolved Resolve(const fs::path& given, bool linkAtItsPlace) {
  std::deque<std::string> rest;
  for (const fs::path& part : fs::absolute(given).lexically_normal()) rest.push_back(part.string());
  Resolved resolved{.found = "/"};
  int links = 0;
  while (!rest.empty()) {
    const std::string name = rest.front();
    rest.pop_front();
    if (name.empty() || name == "." || name == "/") continue;
    if (name == "..") {
      resolved.found = resolved.found.parent_path();
      continue;
    }
    const fs::path next = resolved.found / name;
    struct stat status {};
    if (lstat(next.c_str(), &status) != 0) {
      if (errno != ENOENT) throw std::system_error(errno, std::generic_category(), "cannot open " + given.string());
      resolved.missing.push_back(name);
      for (const std::string& below : rest) {
        if (below == "..") {
          if (!resolved.missing.empty()) resolved.missing.pop_back();
        } else if (!below.empty() && below != ".") {
          resolved.missing.push_back(below);
        }
      }
      return resolved;
    }
    if (!S_ISLNK(status.st_mode) || (rest.empty() && !linkAtItsPlace)) {
      resolved.found = next;
      continue;
    }
    if (++links > MOST_LINKS) throw std::system_error(ELOOP, std::generic_category(), "cannot open " + given.string());
    if (resolved.linkReason.empty()) {
      resolved.linkReason = WhyLinkIsNotSafe(next, status.st_uid, resolved.found).value_or("");
    }
    std::error_code error;
    const fs::path target = fs::read_symlink(next, error);
    if (error) throw std::system_error(error, "cannot open " + given.string());
    if (target.is_absolute()) resolved.found = "/";
    std::vector<std::string> parts;
    for (const fs::path& part : target) parts.push_back(part.string());
    rest.insert(rest.begin(), parts.begin(), parts.end());
  }
  return resolved;
}

FolderKeeper KeeperOf(int folder, std::string* reason) {
  struct stat status {};
  if (fstat(folder, &status) != 0) return FolderKeeper::ANOTHER_USER;
  if (status.st_uid != geteuid()) {
    if (reason != nullptr) *reason = "it belongs to another user";
    return FolderKeeper::ANOTHER_USER;
  }
  const std::optional<std::string> why = WhyOthersMayWrite(folder, status);
  if (!why) return FolderKeeper::PLAYER;
  if (reason != nullptr) *reason = *why;
  return FolderKeeper::OTHERS_TOO;
}

// The umask may take away even the owner's rights, so those of a folder just made are set again, on the folder itself.
int MakeOneFolder(int above, const char* name, bool& made) {
  made = mkdirat(above, name, S_IRWXU) == 0;
  if (!made && errno != EEXIST) return -1;
  const int opened = openat(above, name, FOLDER_FLAGS);
  if (opened >= 0 && made) fchmod(opened, S_IRWXU);
  return opened;
}

void TakeAwayOthersRights(int folder, const std::string& name, const fs::path& shown, bool playersFolder) {
  struct stat status {};
  if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (S_ISLNK(status.st_mode)) {
    throw std::runtime_error(shown.string() + " is a link; a store is never opened through one");
  }
  if (!S_ISREG(status.st_mode)) throw std::runtime_error(shown.string() + " is not a file");
  if (!playersFolder || status.st_uid != geteuid() || (status.st_mode & OTHERS) == 0) return;
  // Opened without waiting, and only the file that was looked at.
  const Descriptor file(openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat opened {};
  if (!file || fstat(file.Get(), &opened) != 0 || opened.st_ino != status.st_ino || opened.st_dev != status.st_dev) {
    return;
  }
  if (fchmod(file.Get(), opened.st_mode & ~OTHERS & ~S_IFMT) != 0) {
    Log("Others may read " + shown.string() + ", and it cannot be changed: " + std::strerror(errno));
  } else {
    Log("Others could read " + shown.string() + "; now only its owner can");
  }
}

}  // namespace

uint64_t FreeSpace(const fs::path& folder) {
  struct statvfs disk {};
  const int status = statvfs(folder.empty() ? "." : folder.c_str(), &disk);
  return Free(status, disk);
}

uint64_t FreeSpace(int folder) {
  struct statvfs disk {};
  const int status = fstatvfs(folder, &disk);
  return Free(status, disk);
}

bool PrivateFolder::IsMissing(const fs::path& path, bool linkAtItsPlace) {
  return !Resolve(path, linkAtItsPlace).missing.empty();
}

PrivateFolder::PrivateFolder(const fs::path& given, Options options) : path(given) {
  const Resolved found = Resolve(given, options.linkAtItsPlace);
  linkReason = found.linkReason;
  if (!found.missing.empty() && !options.make) throw std::system_error(ENOENT, std::generic_category(), given.string());
  // A folder above those to be made need only be passed through.
  constexpr int ABOVE_FLAGS = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  folder = Descriptor(open(found.found.c_str(), found.missing.empty() ? FOLDER_FLAGS : ABOVE_FLAGS));
  if (!folder) {
    const int error = errno;
    struct stat status {};
    // With O_DIRECTORY, a link is told as not a folder.
    if (error == ELOOP || (error == ENOTDIR && lstat(found.found.c_str(), &status) == 0 && S_ISLNK(status.st_mode))) {
      throw std::runtime_error(given.string() + " is a link, and is not followed");
    }
    if (error == ENOTDIR && found.missing.empty() && stat(found.found.c_str(), &status) == 0) {
      throw std::runtime_error(given.string() + " is not a folder");
    }
    throw std::system_error(error, std::generic_category(),
                            (found.missing.empty() ? "cannot open " : "cannot make ") + given.string());
  }
  fs::path at = found.found;
  for (const std::string& name : found.missing) {
    bool made = false;
    at /= name;
    Descriptor below(MakeOneFolder(folder.Get(), name.c_str(), made));
    if (!below) throw std::system_error(errno, std::generic_category(), "cannot make " + at.string());
    // Another process made it between the look and the making: it is not taken to be the player's.
    std::string why;
    if (!made && madeReason.empty() && KeeperOf(below.Get(), &why) != FolderKeeper::PLAYER) {
      madeReason = at.string() + " was made meanwhile, and " + why;
    }
    folder = std::move(below);
  }
  struct stat status {};
  fstat(folder.Get(), &status);
  device = status.st_dev;
  inode = status.st_ino;
  resolved = at.string();
  const std::string proc = "/proc/self/fd/" + std::to_string(folder.Get());
  struct stat seen {};
  throughProc = stat(proc.c_str(), &seen) == 0 && seen.st_dev == device && seen.st_ino == inode;
}

const PrivateFolder& PrivateFolder::Held(const fs::path& given) {
  static std::mutex mutex;
  // Never closed: a connection may still reach its files through one.
  static auto* const held = new std::map<std::string, std::unique_ptr<PrivateFolder>>;
  fs::path normal = fs::absolute(given).lexically_normal();
  if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
  const std::string key = normal.string();
  const std::lock_guard lock(mutex);
  std::unique_ptr<PrivateFolder>& entry = (*held)[key];
  struct stat status {};
  if (entry && (stat(key.c_str(), &status) != 0 || status.st_dev != entry->device || status.st_ino != entry->inode)) {
    static auto* const replaced = new std::vector<std::unique_ptr<PrivateFolder>>;
    replaced->push_back(std::move(entry));
  }
  if (!entry) entry = std::make_unique<PrivateFolder>(given);
  return *entry;
}

FolderKeeper PrivateFolder::Keeper() const {
  const FolderKeeper now = KeeperOf(folder.Get(), nullptr);
  if (now != FolderKeeper::PLAYER) return now;
  return linkReason.empty() && madeReason.empty() ? FolderKeeper::PLAYER : FolderKeeper::OTHERS_TOO;
}

std::string PrivateFolder::Reason() const {
  std::string reason;
  if (KeeperOf(folder.Get(), &reason) != FolderKeeper::PLAYER) return reason;
  return !linkReason.empty() ? linkReason : madeReason;
}

std::string PrivateFolder::PathThroughDescriptor() const {
  return throughProc ? "/proc/self/fd/" + std::to_string(folder.Get()) : resolved;
}

Descriptor PrivateFolder::Lock(const LockFunction& lock) const {
  Descriptor locked(openat(folder.Get(), ".", FOLDER_FLAGS));
  if (!locked) throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
  if (lock(locked.Get(), LOCK_EX | LOCK_NB) == 0) return locked;
  if (errno == EWOULDBLOCK) throw std::runtime_error("another copy is already running on the folder " + path.string());
  throw std::runtime_error("cannot lock the folder " + path.string() + " (" + std::strerror(errno) +
                           "), and a second copy could then write over this one's moves");
}

void PrivateFolder::PrepareStore(std::string_view name) const {
  const std::string file(name);
  const fs::path shown = path / file;
  const Descriptor made(
      openat(folder.Get(), file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, PRIVATE_FILE));
  if (made) {
    fchmod(made.Get(), PRIVATE_FILE);
  } else if (errno != EEXIST) {
    // Any other failure is SQLite's to tell, as it opens the file.
    return;
  }
  const bool playersFolder = Keeper() == FolderKeeper::PLAYER;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    if (!made || *suffix != '\0') {
      TakeAwayOthersRights(folder.Get(), file + suffix, shown.string() + suffix, playersFolder);
    }
  }
}

void PrivateFolder::CheckOpened(std::string_view name, int opened) const {
  const std::string file(name);
  struct stat here {};
  struct stat there {};
  if (fstatat(folder.Get(), file.c_str(), &here, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(here.st_mode) ||
      fstat(opened, &there) != 0 || here.st_dev != there.st_dev || here.st_ino != there.st_ino) {
    throw std::runtime_error((path / file).string() + " was replaced as it was opened, and is not used");
  }
}

void PrivateFolder::CheckOpened(std::string_view name, const fs::path& opened) const {
  const Descriptor file(open(opened.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  CheckOpened(name, file.Get());
}

int PrivateFolder::OpenOwnFolder(const char* name, bool make) const {
  bool made = false;
  const int opened = make ? MakeOneFolder(folder.Get(), name, made) : openat(folder.Get(), name, FOLDER_FLAGS);
  if (opened >= 0 && KeeperOf(opened, nullptr) != FolderKeeper::PLAYER) {
    close(opened);
    return -1;
  }
  return opened;
}

}  // namespace baize
