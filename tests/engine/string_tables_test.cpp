// Holds the twelve languages' tables together, and the tables to the code.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "core/lang_utils.h"
#include "engine/board_texts.h"
#include "engine/help_text.h"

namespace baize {
namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, std::string>;

fs::path InSource(std::string_view path) { return fs::path(BAIZE_SOURCE_DIR) / path; }

// A missing file, broken JSON or a value that is not a string throws, which fails the calling
// test.
Table Read(std::string_view language, const std::string& name) {
  return nlohmann::json::parse(std::ifstream(InSource("assets/strings") / language / (name + ".json")));
}

// Returns what the first group of the pattern matched, so a pattern needs one. The multiset keeps
// repeats: a placeholder used twice must also appear twice in the translation.
std::multiset<std::string> FindAll(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

// "==%1$s of {count}" yields "==", "%1$s" and "{count}". Their order is lost on purpose, since a
// translation may need other word order.
std::multiset<std::string> Signs(const std::string& text) {
  static const std::regex SIGN(R"((^==|^\+\+|%\d\$[sd]|\{\w+\}))");
  return FindAll(text, SIGN);
}

TEST(StringTables, EveryLanguageHasTheEnglishKeysWithTheirMarkersAndPlaceholders) {
  for (const char* name : {"strings", "achievements", "help"}) {
    const Table english = Read("en", name);
    for (const std::string_view language : LangUtils::langIds) {
      SCOPED_TRACE(std::string(language) + " " + name);
      Table table = Read(language, name);
      // Equal sizes together with every English key present rule out extra keys. The size must be
      // compared first, because the lookups below insert an empty text for each missing key.
      EXPECT_EQ(table.size(), english.size());
      for (const auto& [key, text] : english) {
        EXPECT_NE(table[key], "") << key;
        EXPECT_EQ(Signs(table[key]), Signs(text)) << key;
      }
    }
  }
}

TEST(StringTables, TheHelpTableHasExactlyTheEnginesKeys) {
  const Table help = Read("en", "help");
  EXPECT_EQ(help.size(), ALL_HELP_KEYS.size());
  for (const HelpKey key : ALL_HELP_KEYS) EXPECT_TRUE(help.contains(std::string(key))) << key;
}

TEST(StringTables, TheBoardTextsAreTheTablesEnglish) {
  Table strings = Read("en", "strings");
  for (const BuiltInText& text : board_texts::ALL) EXPECT_EQ(strings[std::string(text.key)], text.english) << text.key;
}

// Some keys reach their lookup through a variable, so every quoted snake_case word counts as one, unless it names an
// icon or an object.
TEST(StringTables, EveryKeyThatTheCodeOrASceneAsksForExists) {
  const std::regex lookedUp(R"re((?:Texts\.get|LangUtils::GetString)\("(\w+)")re");
  const std::regex snakeCase(R"re("([a-z]+(?:_[a-z0-9]+)+)")re");
  const Table strings = Read("en", "strings");
  std::set<std::string> asked;
  for (const char* floor : {"src/app", "src/ui"}) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(InSource(floor))) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path());
      for (std::string line; std::getline(file, line);) {
        if (line.find('"') == std::string::npos || line.find("objectName") != std::string::npos) continue;
        // This pattern also catches keys of a single word, which the snake_case pattern passes
        // over.
        asked.merge(FindAll(line, lookedUp));
        for (const std::string& word : FindAll(line, snakeCase)) {
          if (!fs::exists(InSource("assets/icons") / (word + ".svg"))) asked.insert(word);
        }
      }
    }
  }
  // A guard against a scan that finds nothing and so passes. "congratz" has no underscore, so it
  // can only come from the lookup pattern.
  EXPECT_THAT(asked, testing::IsSupersetOf({"congratz", "privacy_title"}));
  for (const std::string& key : asked) EXPECT_TRUE(strings.contains(key)) << key;
}

}  // namespace
}  // namespace baize
