// Files made older one after another, for tests of what a tidy removes first.
#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

namespace baize {

// The files of a folder in the order of their names, each written an hour ago and a second before the one after it.
inline std::vector<std::filesystem::path> AgedInOrder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files{std::filesystem::directory_iterator(folder),
                                           std::filesystem::directory_iterator()};
  std::ranges::sort(files);
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (size_t index = 0; index < files.size(); ++index) {
    std::filesystem::last_write_time(files[index], old + std::chrono::seconds(index));
  }
  return files;
}

}  // namespace baize
