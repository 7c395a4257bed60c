/*
 * Checks which data and cache folders HomeFolders gives for different values of HOME and the two
 * XDG variables. Each row sets all three through Variable objects, asks for both folders, and gets
 * the old environment back when the objects go out of scope.
 */
#include "platform/desktop/files/home_folders.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace baize {
namespace {

namespace fs = std::filesystem;

// Sets a variable for the test's time, or unsets it.
class Variable {
 public:
  // The old value is copied before setenv runs, since the pointer from getenv may not outlast the
  // change.
  Variable(const char* name, const char* value) : name(name) {
    if (const char* was = std::getenv(name)) before = was;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  ~Variable() {
    // An empty optional means the variable was not set, which differs from one set to an empty
    // string, so it is unset again.
    if (before) {
      setenv(name, before->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  // Kept as a pointer, so the name must outlive the object; the string literals passed below do.
  const char* name;
  std::optional<std::string> before;
};

TEST(HomeFoldersTest, AHomeThatIsNotSetIsThePlayersEntryAndARelativeBaseFolderIsIgnored) {
  // Taken from the user database by effective user id, so the expected folder does not depend on
  // HOME.
  const fs::path entry = getpwuid(geteuid())->pw_dir;
  struct Case {
    const char* home;
    const char* data;
    const char* cache;
    fs::path wantedData;
    fs::path wantedCache;
  };
  const std::vector<Case> cases{
      {"/home/given", nullptr, nullptr, "/home/given/.local/share", "/home/given/.cache"},
      {nullptr, nullptr, nullptr, entry / ".local/share", entry / ".cache"},
      {"", "", "", entry / ".local/share", entry / ".cache"},
      {"/home/given", "/data", "/cache", "/data", "/cache"},
      // As the desktop's rules say: relative to the working folder, it would lead elsewhere from each.
      {"/home/given", "share", "./cache", "/home/given/.local/share", "/home/given/.cache"},
  };
  for (const Case& each : cases) {
    // A null pointer stands for an unset variable and cannot be made into a std::string, so it is
    // replaced by a word.
    SCOPED_TRACE(std::string(each.home ? each.home : "(unset)") + " " + (each.data ? each.data : "(unset)"));
    const Variable home("HOME", each.home);
    const Variable data("XDG_DATA_HOME", each.data);
    const Variable cache("XDG_CACHE_HOME", each.cache);
    EXPECT_EQ(HomeFolders::Data(), each.wantedData);
    EXPECT_EQ(HomeFolders::Cache(), each.wantedCache);
  }
}

}  // namespace
}  // namespace baize
