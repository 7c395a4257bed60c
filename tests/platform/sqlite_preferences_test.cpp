#include "platform/desktop/sqlite/sqlite_preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/temporary_folder.h"

namespace baize {
namespace {

using Value = Preferences::Value;

class SqlitePreferencesTest : public testing::Test {
 protected:
  Value Stored(const char* key) { return SqlitePreferences(file).Get(key); }

  TemporaryFolder folder;
  std::filesystem::path file = folder.path / "preferences.db";
};

TEST_F(SqlitePreferencesTest, KeepsWhatWasSavedAndItsKind) {
  {
    SqlitePreferences preferences(file);
    preferences.Set("number", int64_t{7});
    preferences.Set("text", "7");
    preferences.Set("gone", "soon");
    preferences.Save();
    preferences.Set("gone", {});
    preferences.Save();
    preferences.Set("unsaved", "lost");
  }
  EXPECT_EQ(Stored("number"), Value(int64_t{7}));
  EXPECT_EQ(Stored("text"), Value("7"));
  EXPECT_EQ(Stored("gone"), Value());
  EXPECT_EQ(Stored("unsaved"), Value());
}

TEST_F(SqlitePreferencesTest, MovesEachUnreadableFileAsideUnchanged) {
  for (const std::string contents : {"first ruin, long enough for a header", "second ruin, as long as the first"}) {
    std::ofstream(file) << contents;
    SqlitePreferences preferences(file);
    preferences.Set("key", "value");
    preferences.Save();
  }
  EXPECT_EQ(Stored("key"), Value("value"));
  std::string first;
  std::string second;
  std::ifstream(file.string() + ".damaged") >> first;
  std::ifstream(file.string() + ".damaged2") >> second;
  EXPECT_EQ(first + second, "firstsecond");
}

TEST_F(SqlitePreferencesTest, AFailedWriteStoresNothingAndGoesOutWithTheNextSave) {
  SqlitePreferences preferences(file);
  SQLite::Database other(file.string(), SQLite::OPEN_READWRITE);
  other.exec(
      "CREATE TRIGGER full BEFORE INSERT ON preferences WHEN new.key = 'b' BEGIN SELECT RAISE(FAIL, 'full'); END");
  preferences.Set("a", "1");
  preferences.Set("b", "2");
  preferences.Save();
  EXPECT_EQ(Stored("a"), Value());
  EXPECT_EQ(preferences.Get("b"), Value("2"));

  other.exec("DROP TRIGGER full");
  preferences.Save();
  EXPECT_EQ(Stored("a"), Value("1"));
  EXPECT_EQ(Stored("b"), Value("2"));
}

}  // namespace
}  // namespace baize
