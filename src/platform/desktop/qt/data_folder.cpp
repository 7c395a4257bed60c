#include "platform/desktop/qt/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

#include "platform/desktop/files/home_folders.h"

namespace baize {
namespace {

// As a database server does with its data folder, it starts in none that another user could change: there they
// could read, swap or remove the player's files, or lead the program's writes elsewhere through a link. It is left as
// it is, and the player is told why.
const PrivateFolder& Writable(const std::filesystem::path& path) {
  try {
    const PrivateFolder& folder = PrivateFolder::Held(path);
    switch (folder.Keeper()) {
      case FolderKeeper::PLAYER:
        break;
      case FolderKeeper::ANOTHER_USER:
        throw std::runtime_error(path.string() + " belongs to another user; the data folder must be your own");
      case FolderKeeper::OTHERS_TOO:
        throw std::runtime_error("other users may write to " + path.string() + " (" + folder.Reason() +
                                 "); the data folder must be one that only you can change");
    }
    if (faccessat(folder.Get(), ".", R_OK | W_OK | X_OK, AT_EACCESS) != 0) {
      throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
    }
    return folder;
  } catch (const std::system_error& failure) {
    throw std::system_error(failure.code(), "cannot write to the folder " + path.string());
  }
}

}  // namespace

const PrivateFolder::LockFunction DataFolder::DEFAULT_LOCK = [](int folder, int operation) {
  return flock(folder, operation);
};

std::filesystem::path DataFolder::DefaultPath() { return HomeFolders::Data() / "baize"; }

// The lock is on the folder itself: it leaves no file behind, and ends with the process however that ends.
DataFolder::DataFolder(std::filesystem::path given, const PrivateFolder::LockFunction& locker)
    : path(std::move(given)), lock(Writable(path).Lock(locker)) {}

DataFolder::~DataFolder() = default;

}  // namespace baize
