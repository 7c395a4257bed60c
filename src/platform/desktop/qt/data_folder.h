// The folder of the player's data, held against other copies of the program for as long as this object lives.
#pragma once

#include <filesystem>

namespace baize {

class DataFolder {
 public:
  static std::filesystem::path DefaultPath();

  // Makes a folder that is missing. Throws when it is not a folder, cannot be written, may be changed by another user,
  // or another copy holds it.
  explicit DataFolder(std::filesystem::path folder);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path path;

 private:
  static void MakeWritable(const std::filesystem::path& folder);

  int lock = -1;
};

}  // namespace baize
