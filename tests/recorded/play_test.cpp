// Every game plays as it was recorded, and its rules screen reads as it did: a change to either shows here, and
// scripts/record accepts it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <set>

#include "engine/game_factory.h"
#include "games/catalogue.h"
#include "recorded/recording.h"
#include "recorded/walk.h"

namespace baize {
namespace {

const std::filesystem::path WALKS = RECORDED / "walks";

TEST(Recorded, EveryGamePlaysItsWalkAsRecorded) {
  InstallCatalogue();
  std::set<std::string> files;
  for (const std::string& game : GameFactory::GetAllGames()) {
    SCOPED_TRACE(game);
    const std::string file = WalkFileName(game);
    EXPECT_TRUE(files.insert(file).second) << "two games share the file " << file;
    ExpectRecorded(WALKS / file, WalkTranscript(game));
  }
  std::filesystem::create_directories(WALKS);
  for (const auto& entry : std::filesystem::directory_iterator(WALKS)) {
    const std::string file = entry.path().filename().string();
    if (files.contains(file)) continue;
    if (Recording()) {
      std::filesystem::remove(entry.path());
    } else {
      ADD_FAILURE() << "no game walks " << file;
    }
  }
}

// As baize-rules writes them: every game in English with the stock on the left, as the rules screen composes them.
TEST(Recorded, EveryRulesTextReadsAsRecorded) {
  std::unique_ptr<FILE, int (*)(FILE*)> rules(popen(BAIZE_RULES, "r"), pclose);
  ASSERT_NE(rules, nullptr);
  std::string text;
  std::array<char, 1 << 16> buffer{};
  for (size_t read; (read = fread(buffer.data(), 1, buffer.size(), rules.get())) > 0;) text.append(buffer.data(), read);
  ASSERT_EQ(pclose(rules.release()), 0) << BAIZE_RULES " failed";
  ExpectRecorded(RECORDED / "rules.txt", text);
}

}  // namespace
}  // namespace baize
