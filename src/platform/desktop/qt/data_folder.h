// The folder of the player's data, held against other copies of the program for as long as this object lives.
#pragma once

#include <filesystem>

namespace baize {

class DataFolder {
 public:
  static std::filesystem::path DefaultPath();
  // Makes a folder that is missing. Throws when it cannot be written.
  static void MakeWritable(const std::filesystem::path& folder);

  // Also throws when another copy holds the folder.
  explicit DataFolder(std::filesystem::path folder);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path path;

 private:
  int lock = -1;
};

}  // namespace baize
