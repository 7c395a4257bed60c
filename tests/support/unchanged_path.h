// The kind, rights, owner and times of a path, and of what a link there leads to, to show that nothing touched them.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <tuple>

namespace baize {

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
