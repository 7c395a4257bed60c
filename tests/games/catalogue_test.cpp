// Holds the catalogue to the games' files, to its own order, and to the list of games in the docs.
#include "games/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/game_factory.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

// The build passes this macro in. The tests read the source tree at run time, and write to it when
// asked, so the tree must still be at that path.
const fs::path SOURCE(BAIZE_SOURCE_DIR);
constexpr std::string_view GAMES_LIST = "docs/games.md";
// Only the presence of the variable is looked at, so setting it to 0 also turns on writing.
constexpr std::string_view UPDATE_VARIABLE = "BAIZE_UPDATE_GAMES_LIST";

// What a game's file tells of it.
struct GameFile {
  std::string family;  // the folder
  std::string path;    // from the top of the tree
  // Stays empty, as does `about`, when the class declaration is not found in the expected form.
  std::string base;    // the class it derives from
  std::string about;   // the comment that opens its class
};

// A file that cannot be opened reads as an empty string, so a missing page shows up as one that
// differs, not as an error of its own.
std::string Read(const fs::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The comment lines right above the line at `offset`, joined.
std::string CommentAbove(const std::string& text, size_t offset) {
  std::vector<std::string> lines;
  // `end` is the newline that closes the line above the class. Each round takes the line before
  // `end` and then moves `end` up to the newline before that line.
  size_t end = text.rfind('\n', offset);
  while (end != std::string::npos && end > 0) {
    const size_t start = text.rfind('\n', end - 1);
    // On the first line of the text `start` is npos, and the unsigned sum end - npos - 1 wraps
    // round to `end`, which is just the length of that line.
    const std::string line = text.substr(start == std::string::npos ? 0 : start + 1, end - start - 1);
    // A bare "//" has no space after it and ends the walk like a blank line does, so only the last
    // paragraph of a comment is taken.
    if (!line.starts_with("// ")) break;
    lines.insert(lines.begin(), line.substr(3));
    if (start == std::string::npos) break;
    end = start;
  }
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
  return joined;
}

// Every game's file by the class that it makes; a file that makes none or several is named under "".
std::multimap<std::string, GameFile> ReadGameFiles() {
  static const std::regex MAKES(R"(BAIZE_GAME\((\w+)\))");
  std::multimap<std::string, GameFile> files;
  for (const auto& folder : fs::directory_iterator(SOURCE / "src/games")) {
    // Files that lie directly in src/games, such as the catalogue itself, are passed over here
    // too.
    if (!folder.is_directory() || folder.path().filename() == "common") continue;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".cpp") continue;
      const std::string text = Read(entry.path());
      GameFile file{.family = folder.path().filename(), .path = fs::relative(entry.path(), SOURCE)};
      // The search covers the whole text, comments included, so a second mention of the macro with
      // a name in it counts as a second game.
      const std::vector<std::string> made(std::sregex_token_iterator(text.begin(), text.end(), MAKES, 1), {});
      if (made.size() != 1) {
        files.emplace("", file);
        continue;
      }
      // The leading newline ties the match to a class that starts its line, and only the first
      // base is captured. A class declared in another way keeps its row in the list, with blank
      // cells for base and description.
      const std::regex declared("\nclass " + made[0] + R"((?: final)? : public (\w+))");
      if (std::smatch match; std::regex_search(text, match, declared)) {
        file.base = match[1];
        file.about = CommentAbove(text, static_cast<size_t>(match.position(0)) + 1);
      }
      files.emplace(made[0], file);
    }
  }
  return files;
}

class Catalogue : public testing::Test {
 protected:
  // Every test here asks GameFactory, so the rows are put in before each one.
  void SetUp() override { InstallCatalogue(); }

  // The answer is dereferenced unchecked, so pass only keys that GetAllGames gave.
  static std::string ClassOf(const std::string& key) { return std::string(*GameFactory::GetGameClass(key)); }
};

TEST_F(Catalogue, EveryGameFileHasARowAndEveryRowOneFile) {
  const auto files = ReadGameFiles();
  for (const auto& [made, file] : files) {
    EXPECT_NE(made, "") << file.path << " should end with one BAIZE_GAME";
  }
  std::set<std::string> classes;
  for (const std::string& key : GameFactory::GetAllGames()) {
    // `insert` answers false in `second` when the class was there already, which means that two
    // keys share it.
    EXPECT_TRUE(classes.insert(ClassOf(key)).second) << ClassOf(key) << " has two rows";
    // A count of 0 means a row without a file, and 2 means two files that make the same class.
    EXPECT_EQ(files.count(ClassOf(key)), 1U) << "the files that make " << ClassOf(key) << ", of \"" << key << "\"";
  }
  // This loop looks the other way, from files to rows, and needs the finished set. Files under ""
  // were already reported above.
  for (const auto& [made, file] : files) {
    EXPECT_TRUE(made.empty() || classes.contains(made))
        << file.path << " makes " << made << ", which has no row in src/games/catalogue.cpp";
  }
}

// The order is that of the keys' character codes, but for one pair.
TEST_F(Catalogue, RowsAreInTheOrderOfTheirKeys) {
  const std::vector<std::string> keys = GameFactory::GetAllGames();
  std::vector<std::string> ordered = keys;
  std::ranges::sort(ordered);
  // Equal keys are neighbours after sorting, so looking at adjacent pairs finds each duplicate.
  EXPECT_EQ(std::ranges::adjacent_find(ordered), ordered.end()) << "two rows have one key";
  const auto pyramid = std::ranges::find(ordered, "Pyramid");
  ASSERT_NE(pyramid, ordered.end());
  // Sorting puts "Pyramid" before "Pyramid Golf", and the catalogue has them the other way round.
  // The swap is right only while the two are neighbours, so a key such as "Pyramid Duo" between
  // them stops the test here.
  ASSERT_EQ(*std::next(pyramid), "Pyramid Golf");
  std::iter_swap(pyramid, std::next(pyramid));
  // One row out of place shifts those after it, so the assertion stops at the first difference.
  for (size_t i = 0; i < keys.size(); ++i) ASSERT_EQ(keys[i], ordered[i]) << "row " << i + 1;
}

// The game list sorts by them, and players tell the games apart by them.
TEST_F(Catalogue, NoTwoGamesShareADisplayName) {
  std::map<std::string, std::string> keyOfName;
  for (const std::string& key : GameFactory::GetAllGames()) {
    // When the name is taken, `emplace` adds nothing and `row` points to the earlier game, which
    // lets the message name both keys.
    const auto [row, added] = keyOfName.emplace(GameFactory::GetDisplayName(key), key);
    EXPECT_TRUE(added) << "\"" << key << "\" and \"" << row->second << "\" are both " << row->first;
  }
}

std::string Cell(std::string text) {
  // The inserted backslash moves the bar to bar + 1, so the search goes on at bar + 2; from bar +
  // 1 it would find the same bar for ever. "a|b" becomes "a\|b".
  for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', bar + 2)) text.insert(bar, "\\");
  return text;
}

// Answers the list of games as docs/games.md should hold it.
std::string GamesList() {
  const auto files = ReadGameFiles();
  std::vector<std::string> keys = GameFactory::GetAllGames();
  const auto lowered = [](const std::string& key) {
    std::string name = GameFactory::GetDisplayName(key);
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char can hold in names beyond ASCII.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
  };
  std::ranges::sort(keys, {}, lowered);
  std::ostringstream list;
  list
      << "# The games\n\n"
      << "Every game in the catalogue, by the name that players see. The key is its name in `src/games/catalogue.cpp`, "
         "in stored data and for `baize` and `baize-replay`; the families and the bases are explained in "
         "[adding a game](adding-a-game.md). What a game is comes from the comment that opens its class.\n\n"
      << "This page is written by a test. After a change to the catalogue or to a game's opening comment, write it "
         "again with\n\n"
      << "```sh\n"
      << UPDATE_VARIABLE << "=1 build/engine/bin/games_tests --gtest_filter='Catalogue.*'\n"
      << "```\n\n"
      << "| name | key | family | base | file | what it is |\n"
      << "|---|---|---|---|---|---|\n";
  for (const std::string& key : keys) {
    const std::string gameClass(*GameFactory::GetGameClass(key));
    const auto file = files.find(gameClass);
    // A class without a file gets blank cells, so the list can still be built; the test of files
    // and rows is the one that reports it.
    const GameFile found = file != files.end() ? file->second : GameFile{};
    list << "| " << Cell(GameFactory::GetDisplayName(key)) << " | `" << Cell(key) << "` | " << found.family << " | `"
         << found.base << "` | [" << fs::path(found.path).filename().string() << "](../" << found.path << ") | "
         << Cell(found.about) << " |\n";
  }
  return list.str();
}

TEST_F(Catalogue, TheListOfGamesInTheDocsIsUpToDate) {
  const std::string wanted = GamesList();
  const fs::path path = SOURCE / GAMES_LIST;
  if (std::getenv(std::string(UPDATE_VARIABLE).c_str()) != nullptr) {
    std::ofstream file(path);
    // The flush pushes the text out before the stream is checked, so a failed write is seen by the
    // assertion and not lost when the file closes.
    file << wanted << std::flush;
    ASSERT_TRUE(file) << "cannot write " << path;
    return;
  }
  // Comparing inside EXPECT_TRUE keeps a failure down to this message; EXPECT_EQ would print both
  // pages.
  EXPECT_TRUE(Read(path) == wanted) << GAMES_LIST << " is out of date. Write it again with\n  " << UPDATE_VARIABLE
                                    << "=1 build/engine/bin/games_tests --gtest_filter='Catalogue.*'";
}

// The texts that give the number of games, and the words that lead to it or follow it there.
struct GameCount {
  std::string_view file;
  std::string_view before;  // what the number follows
  std::string_view after;   // what follows the number, looked at and left alone
};
// Both texts go into a regular expression as they stand, which is why the table bar is escaped.
// `before` is also written back as plain text on an update, so it must hold no escapes or special
// characters.
constexpr std::array GAME_COUNTS{
    GameCount{"README.md", "", " games of patience"},
    GameCount{"README.md", "thumbnails in view, and all ", " \\|"},
    GameCount{"docs/screens.md", "the first start's ", " of them"},
    GameCount{"config/baize.desktop", "=", " games of patience"},
    GameCount{"config/baize.metainfo.xml.in", "", " games of patience"},
};

TEST_F(Catalogue, EveryCountOfTheGamesIsTheCatalogues) {
  const std::string count = std::to_string(GameFactory::GetAllGames().size());
  const bool update = std::getenv(std::string(UPDATE_VARIABLE).c_str()) != nullptr;
  for (const GameCount& place : GAME_COUNTS) {
    const fs::path path = SOURCE / place.file;
    std::string text = Read(path);
    // The lookahead checks `after` without consuming it, so a replacement puts back `before` and
    // the new number and leaves the words behind them untouched.
    const std::regex words(std::string(place.before) + R"((\d+)(?=)" + std::string(place.after) + ")");
    const std::vector<std::string> counts(std::sregex_token_iterator(text.begin(), text.end(), words, 1), {});
    // This holds in update mode too: when the wording has changed there is nothing to replace, and
    // the place must be listed anew.
    EXPECT_FALSE(counts.empty()) << place.file << " no longer says \"" << place.before << "N" << place.after << "\"";
    if (update) {
      text = std::regex_replace(text, words, std::string(place.before) + count);
      // The temporary stream closes at the end of the statement, so the text is on file before
      // README.md is read again for its second place.
      std::ofstream(path) << text;
      continue;
    }
    for (const std::string& said : counts) {
      EXPECT_EQ(said, count) << place.file
                             << " gives another number of games than the catalogue. Write it again with\n  "
                             << UPDATE_VARIABLE << "=1 build/engine/bin/games_tests --gtest_filter='Catalogue.*'";
    }
  }
}

}  // namespace
}  // namespace baize
