#include "platform/private_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "platform/log.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms OTHERS = fs::perms::group_all | fs::perms::others_all;

// A link is followed by SQLite and by the folder lock alike, so it is its target whose rights matter.
void TakeAwayOthersRights(const fs::path& path) {
  std::error_code error;
  const fs::perms rights = fs::status(path, error).permissions();
  if (error || (rights & OTHERS) == fs::perms::none) return;
  fs::permissions(path, OTHERS, fs::perm_options::remove, error);
  if (error) {
    Log("Others may read " + path.string() + ", and it cannot be changed: " + error.message());
  } else {
    Log("Others could read " + path.string() + "; now only its owner can");
  }
}

}  // namespace

void MakePrivateFolder(const fs::path& folder) {
  if (!fs::exists(folder)) {
    if (const fs::path parent = folder.parent_path(); !parent.empty()) fs::create_directories(parent);
    if (mkdir(folder.c_str(), S_IRWXU) == 0) return;
    if (errno != EEXIST) throw std::system_error(errno, std::generic_category(), "cannot make " + folder.string());
  }
  TakeAwayOthersRights(folder);
}

void MakePrivateFile(const fs::path& file) {
  const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (made >= 0) {
    close(made);
    return;
  }
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) TakeAwayOthersRights(file.string() + suffix);
}

}  // namespace baize
