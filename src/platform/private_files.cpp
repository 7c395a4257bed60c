#include "platform/private_files.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/descriptor.h"
#include "platform/log.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OTHERS = S_IRWXG | S_IRWXO;
constexpr mode_t PRIVATE_FILE = S_IRUSR | S_IWUSR;

// Where each user has a group of their own, of the same name and with no one else in it, as many systems make them,
// a folder that the group may write to is no one else's: folders made under the usual umask 002 of such systems are.
bool IsPlayersOwnGroup(gid_t id) {
  std::vector<char> buffer(1 << 14);
  passwd player{};
  passwd* foundPlayer = nullptr;
  if (getpwuid_r(geteuid(), &player, buffer.data(), buffer.size() / 2, &foundPlayer) != 0 || foundPlayer == nullptr ||
      player.pw_gid != id) {
    return false;
  }
  group players{};
  group* foundGroup = nullptr;
  char* const groupBuffer = buffer.data() + buffer.size() / 2;
  if (getgrgid_r(id, &players, groupBuffer, buffer.size() / 2, &foundGroup) != 0 || foundGroup == nullptr ||
      std::strcmp(players.gr_name, player.pw_name) != 0) {
    return false;
  }
  for (char** member = players.gr_mem; *member != nullptr; ++member) {
    if (std::strcmp(*member, player.pw_name) != 0) return false;
  }
  return true;
}

FolderKeeper KeeperOf(const struct stat& folder) {
  if (folder.st_uid != geteuid()) return FolderKeeper::ANOTHER_USER;
  if ((folder.st_mode & S_IWOTH) != 0) return FolderKeeper::OTHERS_TOO;
  return (folder.st_mode & S_IWGRP) == 0 || IsPlayersOwnGroup(folder.st_gid) ? FolderKeeper::PLAYER
                                                                             : FolderKeeper::OTHERS_TOO;
}

void MakeOneFolder(const fs::path& folder) {
  // One that another process made meanwhile is not ours to change.
  if (!MakeOwnFolder(folder) && errno != EEXIST) {
    throw std::system_error(errno, std::generic_category(), "cannot make " + folder.string());
  }
}

bool InPlayersFolder(const fs::path& file) {
  struct stat folder {};
  std::error_code error;
  const fs::path absolute = fs::absolute(file, error);
  return !error && stat(absolute.parent_path().c_str(), &folder) == 0 && KeeperOf(folder) == FolderKeeper::PLAYER;
}

// A link is never followed: in the player's folder it is the player's, and leads to a file whose rights are not ours to
// change; in one that others may change it may be theirs, set to lead our writes elsewhere.
void TakeAwayOthersRights(const fs::path& path, bool playersFolder) {
  // Looking through a path opens nothing, so a device or a FIFO there is not woken.
  const Descriptor found(open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat status {};
  if (found.Get() < 0 || fstat(found.Get(), &status) != 0) return;
  if (S_ISLNK(status.st_mode)) {
    if (playersFolder) return;
    throw std::runtime_error(path.string() + " is a link in a folder that other users may change, and is not opened");
  }
  if (!S_ISREG(status.st_mode)) throw std::runtime_error(path.string() + " is not a file");
  if (!playersFolder || status.st_uid != geteuid() || (status.st_mode & OTHERS) == 0) return;
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat opened {};
  if (file.Get() < 0 || fstat(file.Get(), &opened) != 0 || opened.st_ino != status.st_ino ||
      opened.st_dev != status.st_dev) {
    return;
  }
  if (fchmod(file.Get(), opened.st_mode & ~OTHERS & ~S_IFMT) != 0) {
    Log("Others may read " + path.string() + ", and it cannot be changed: " + std::strerror(errno));
  } else {
    Log("Others could read " + path.string() + "; now only its owner can");
  }
}

}  // namespace

// The umask may take away even the owner's rights, so those of a folder just made are set again, on the folder itself.
bool MakeOwnFolder(const fs::path& folder) {
  if (mkdir(folder.c_str(), S_IRWXU) != 0) return false;
  const Descriptor made(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat status {};
  if (made && fstat(made.Get(), &status) == 0 && status.st_uid == geteuid()) fchmod(made.Get(), S_IRWXU);
  return true;
}

FolderKeeper MakePrivateFolder(const fs::path& folder) {
  std::vector<fs::path> missing;
  for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
    struct stat status {};
    if (lstat(at.c_str(), &status) == 0 || errno != ENOENT) break;
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  for (auto above = missing.rbegin(); above != missing.rend(); ++above) MakeOneFolder(*above);

  const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (opened.Get() < 0 || fstat(opened.Get(), &status) != 0) {
    const int error = errno;
    // Where a folder above is not one, it is this path that cannot be made.
    if (error == ENOTDIR && stat(folder.c_str(), &status) == 0) {
      throw std::runtime_error(folder.string() + " is not a folder");
    }
    throw std::system_error(error, std::generic_category(), "cannot open " + folder.string());
  }
  return missing.empty() ? KeeperOf(status) : FolderKeeper::PLAYER;
}

void MakePrivateFile(const fs::path& file) {
  const Descriptor made(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, PRIVATE_FILE));
  if (made) {
    fchmod(made.Get(), PRIVATE_FILE);
  } else if (errno != EEXIST) {
    // Any other failure is SQLite's to tell, as it opens the file.
    return;
  }
  const bool playersFolder = InPlayersFolder(file);
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    if (made.Get() < 0 || *suffix != '\0') TakeAwayOthersRights(file.string() + suffix, playersFolder);
  }
}

}  // namespace baize
