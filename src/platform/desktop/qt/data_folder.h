// The folder of the player's data, held against other copies of the program for as long as this object lives.
#pragma once

#include <filesystem>

#include "platform/desktop/files/private_folder.h"

namespace baize {

class DataFolder {
 public:
  // `$XDG_DATA_HOME/baize`, or `.local/share/baize` in the home folder.
  static std::filesystem::path DefaultPath();

  // Makes a folder that is missing. Throws when it is not a folder, cannot be written, may be changed by another user,
  // or cannot be locked, as when another copy holds it.
  explicit DataFolder(std::filesystem::path folder, const PrivateFolder::LockFunction& locker = DEFAULT_LOCK);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path path;

 private:
  static const PrivateFolder::LockFunction DEFAULT_LOCK;

  Descriptor lock;
};

}  // namespace baize
