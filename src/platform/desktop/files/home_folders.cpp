/*
 * Finds each folder by trying an environment variable first and then a fallback. The data and
 * cache lookups build their fallbacks on the home lookup, so they can throw its error, but only
 * when their own variable gives no full path.
 */
#include "platform/desktop/files/home_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace baize {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FullPathIn(const char* variable) {
  const char* value = std::getenv(variable);
  // An empty value fails here too, as its first character is the terminating null.
  if (value == nullptr || *value != '/') return std::nullopt;
  return fs::path(value);
}

}  // namespace

fs::path HomeFolders::Home() {
  if (std::optional<fs::path> home = FullPathIn("HOME")) return *home;
  std::vector<char> buffer(1 << 14);
  passwd entry{};
  passwd* found = nullptr;
  const uid_t player = geteuid();
  // A user without an entry gives status 0 and a null result, so both are tested.
  if (getpwuid_r(player, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      entry.pw_dir == nullptr || *entry.pw_dir != '/') {
    throw std::runtime_error("$HOME is not set, and user " + std::to_string(player) +
                             " has no home folder in the user database; give the folder with --data-dir");
  }
  return entry.pw_dir;
}

fs::path HomeFolders::Data() {
  if (std::optional<fs::path> data = FullPathIn("XDG_DATA_HOME")) return *data;
  return Home() / ".local" / "share";
}

fs::path HomeFolders::Cache() {
  if (std::optional<fs::path> cache = FullPathIn("XDG_CACHE_HOME")) return *cache;
  return Home() / ".cache";
}

}  // namespace baize
