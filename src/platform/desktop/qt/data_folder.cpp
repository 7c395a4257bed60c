#include "platform/desktop/qt/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <system_error>

#include "platform/private_files.h"

namespace baize {

std::filesystem::path DataFolder::DefaultPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filesystemPath() / "baize";
}

// As a database server does with its data folder, it starts in none that another user could change: there they
// could read, swap or remove the player's files, or lead the program's writes elsewhere through a link. It is left as
// it is, and the player is told why.
void DataFolder::MakeWritable(const std::filesystem::path& folder) {
  std::error_code error;
  try {
    switch (MakePrivateFolder(folder)) {
      case FolderKeeper::PLAYER:
        break;
      case FolderKeeper::ANOTHER_USER:
        throw std::runtime_error(folder.string() + " belongs to another user; the data folder must be your own");
      case FolderKeeper::OTHERS_TOO:
        throw std::runtime_error("other users may write to " + folder.string() +
                                 "; the data folder must be one that only you can change");
    }
  } catch (const std::system_error& failure) {
    error = failure.code();
  }
  if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) throw std::system_error(error, "cannot write to the folder " + folder.string());
}

// The lock is on the folder itself: it leaves no file behind, and ends with the process however that ends.
DataFolder::DataFolder(std::filesystem::path folder) : path(std::move(folder)) {
  MakeWritable(path);
  lock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock);
    throw std::runtime_error("another copy is already running on the folder " + path.string());
  }
}

DataFolder::~DataFolder() { close(lock); }

}  // namespace baize
