/*
 * Either writes the caller's text over its file or compares the two byte for byte and reports the
 * first line that differs. The environment is asked afresh at each check and nothing is kept
 * between checks, so they may run in any order.
 */
#include "recorded/recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace baize {
namespace {

// The lines before the first that differs, and that line in both texts.
std::string FirstDifference(const std::string& recorded, const std::string& found) {
  constexpr int CONTEXT = 6;
  std::istringstream was(recorded);
  std::istringstream now(found);
  std::vector<std::string> before;
  for (int number = 1;; ++number) {
    std::string old;
    std::string current;
    const bool hasOld = static_cast<bool>(std::getline(was, old));
    const bool hasCurrent = static_cast<bool>(std::getline(now, current));
    // getline drops the line feed, so "a" and "a\n" give equal lines; as the caller passes unequal
    // texts, nothing else can differ here.
    if (!hasOld && !hasCurrent) return "the texts differ only in their last line feed";
    // An ended text leaves an empty string, which would equal a blank line, so the ends are
    // compared too.
    if (hasOld != hasCurrent || old != current) {
      std::string message = "first difference at line " + std::to_string(number) + ", after:\n";
      const size_t from = before.size() > CONTEXT ? before.size() - CONTEXT : 0;
      for (size_t index = from; index < before.size(); ++index) message += "    " + before[index] + '\n';
      message += "recorded: " + (hasOld ? old : std::string("(the end)")) + '\n';
      message += "now:      " + (hasCurrent ? current : std::string("(the end)")) + '\n';
      return message;
    }
    before.push_back(old);
  }
}

}  // namespace

bool Recording() {
  const char* value = std::getenv("BAIZE_RECORD");
  return value != nullptr && std::string_view(value) == "1";
}

// A file that cannot be opened reads as an empty text.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void ExpectRecorded(const std::filesystem::path& path, const std::string& text) {
  if (Recording()) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return;
  }
  if (!std::filesystem::exists(path)) {
    ADD_FAILURE() << path << " is not recorded yet: scripts/record writes it";
    return;
  }
  const std::string recorded = ReadFile(path);
  if (recorded == text) return;
  // Not fatal, so a test goes on to its other recordings.
  ADD_FAILURE() << path.lexically_relative(RECORDED.parent_path().parent_path()).string() << " no longer holds what "
                << "happens now; " << FirstDifference(recorded, text)
                << "If the change is meant, scripts/record rewrites the recordings and shows the difference.";
}

}  // namespace baize
