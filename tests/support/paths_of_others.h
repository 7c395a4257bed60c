// Paths that are not the program's to change, laid out with the rights that a test needs, and a record of them that
// shows whether anything touched them.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <tuple>

namespace baize {

// One that no test runs as.
constexpr uid_t ANOTHER_USER = 65534;

inline mode_t RightsOf(const std::filesystem::path& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// Exactly those rights, whatever the umask.
inline void MakeFile(const std::filesystem::path& path, mode_t rights) {
  std::ofstream(path) << "not ours";
  chmod(path.c_str(), rights);
}

inline void MakeFolder(const std::filesystem::path& path, mode_t rights) {
  mkdir(path.c_str(), rights);
  chmod(path.c_str(), rights);
}

// The kind, rights, owner and times of a path, and of what a link there leads to.

class UnchangedPath {
 public:
  explicit UnchangedPath(std::filesystem::path path) : path(std::move(path)), before(Now()) {}

  bool Holds() const { return Now() == before; }

 private:
  using Facts = std::tuple<mode_t, uid_t, gid_t, long long, long long>;

  static long long Nanoseconds(const timespec& time) { return time.tv_sec * 1'000'000'000LL + time.tv_nsec; }

  static Facts FactsOf(const struct stat& status) {
    return {status.st_mode, status.st_uid, status.st_gid, Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
  }

  std::pair<Facts, Facts> Now() const {
    struct stat self {};
    struct stat target {};
    lstat(path.c_str(), &self);
    stat(path.c_str(), &target);
    return {FactsOf(self), FactsOf(target)};
  }

  std::filesystem::path path;
  std::pair<Facts, Facts> before;
};

}  // namespace baize
