#include "platform/desktop/sqlite/sqlite_preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <utility>

#include "platform/private_files.h"
#include "small_disk.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

using Value = Preferences::Value;

class SqlitePreferencesTest : public testing::Test {
 protected:
  Value Stored(const char* key) { return SqlitePreferences(file).Get(key); }

  bool IsAside() const { return std::filesystem::exists(file.string() + ".damaged"); }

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
    // Read back by the store that wrote them, as the next move reads its group of positions.
    EXPECT_EQ(preferences.Get("number"), Value(int64_t{7}));
    EXPECT_EQ(preferences.Get("gone"), Value());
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
  preferences.Set("a", "0");
  preferences.Save();
  SQLite::Database other(file.string(), SQLite::OPEN_READWRITE);
  other.exec(
      "CREATE TRIGGER full BEFORE INSERT ON preferences WHEN new.key = 'b' BEGIN SELECT RAISE(FAIL, 'full'); END");
  preferences.Set("a", "1");
  preferences.Set("b", "2");
  preferences.Save();
  EXPECT_EQ(Stored("a"), Value("0"));
  EXPECT_EQ(preferences.Get("b"), Value("2"));

  other.exec("DROP TRIGGER full");
  preferences.Save();
  EXPECT_EQ(Stored("a"), Value("1"));
  EXPECT_EQ(Stored("b"), Value("2"));
}

TEST_F(SqlitePreferencesTest, ATableWithoutItsPrimaryKeyIsMadeRightWithItsRows) {
  {
    SQLite::Database made(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    made.exec(
        "CREATE TABLE preferences(key, value); INSERT INTO preferences VALUES('a', 'old'), ('n', 7), ('a', 'new')");
  }
  SqlitePreferences preferences(file);
  EXPECT_EQ(preferences.Get("a"), Value("new"));
  EXPECT_EQ(preferences.Get("n"), Value(int64_t{7}));
  preferences.Set("a", "newer");
  preferences.Save();
  EXPECT_EQ(Stored("a"), Value("newer"));
  EXPECT_FALSE(IsAside());
}

TEST_F(SqlitePreferencesTest, OpeningWritesNothingAndADamageFoundLaterIsSetAsideAtTheNextStart) {
  {
    SqlitePreferences preferences(file);
    EXPECT_EQ(preferences.Get("a"), Value());
    EXPECT_EQ(std::filesystem::file_size(file), 0U);
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    for (int i = 0; i < 200; ++i) preferences.Set("key" + std::to_string(i), std::string(100, 'v'));
    preferences.Save();
  }
  // The clean close folded the log, so that the next start does not look.
  ASSERT_FALSE(std::filesystem::exists(file.string() + "-wal"));
  constexpr int PAGE = 4096;
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(PAGE + 8) << std::string(200, '!');
  {
    SqlitePreferences preferences(file);
    EXPECT_FALSE(IsAside());
    preferences.BeginUpkeep();
  }
  EXPECT_FALSE(IsAside());
  SqlitePreferences preferences(file);
  EXPECT_TRUE(IsAside());
  EXPECT_EQ(preferences.Get("key0"), Value());
}

TEST_F(SqlitePreferencesTest, UnderCommitsWithoutAPauseTheLogIsFoldedAndBegunAnew) {
  // The two numbers that a log begins with anew, from its header.
  const auto beginning = [this] {
    std::string salts(8, '\0');
    std::ifstream(file.string() + "-wal", std::ios::binary).seekg(16).read(salts.data(), 8);
    return salts;
  };
  SqlitePreferences preferences(file);
  // Before the file has a log, as on a first start.
  preferences.BeginUpkeep();
  // Groups of positions that grow, so that each commit writes all their pages again, until the log has begun anew
  // three times; a slow disk only makes it take longer.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int begun = -1;
  std::string last;
  for (int i = 0; begun < 3 && std::chrono::steady_clock::now() < end; ++i) {
    const std::string group(5'000 + i % 3000, 'p');
    preferences.Set("S" + std::to_string(i % 10), group);
    preferences.Save();
    if (i % 50 == 0 && std::exchange(last, beginning()) != last) ++begun;
  }
  EXPECT_EQ(begun, 3);
  EXPECT_GT(std::filesystem::file_size(file), 10 * 5'000);
}

TEST_F(SqlitePreferencesTest, OnlyTheOwnerMayReadTheFolderAndTheFiles) {
  const auto rights = [](const std::filesystem::path& path) {
    return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
  };
  using enum std::filesystem::perms;
  const std::filesystem::path made = folder.path / "made" / "data";
  MakePrivateFolder(made);
  EXPECT_EQ(rights(made), owner_all);
  // One that is there keeps its rights: the files in it are the player's alone all the same.
  std::filesystem::permissions(made, owner_all | group_read | group_exec | others_read | others_exec);
  MakePrivateFolder(made);
  EXPECT_EQ(rights(made), owner_all | group_read | group_exec | others_read | others_exec);

  std::ofstream(file.string() + "-wal").put('\0');
  std::filesystem::permissions(file.string() + "-wal", owner_read | owner_write | group_read | others_read);
  std::filesystem::remove(file.string() + "-wal");
  {
    SqlitePreferences preferences(file);
    preferences.Set("a", "1");
    preferences.Save();
    for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_EQ(rights(file.string() + suffix), owner_read | owner_write);
  }
  std::filesystem::permissions(file, owner_read | owner_write | group_read | others_read);
  const SqlitePreferences preferences(file);
  EXPECT_EQ(rights(file), owner_read | owner_write);
}

TEST_F(SqlitePreferencesTest, OnAFullDiskTheCacheMakesWayAndWhatStillCannotBeWrittenWaitsForRoom) {
  SmallDisk disk;
  int told = 0;
  SqlitePreferences preferences(file);
  preferences.isCache = [](std::string_view key) { return key.starts_with("picture"); };
  preferences.onWriteFailed = [&told] { ++told; };
  const std::string picture(100'000, 'p');
  preferences.Set("move", "0");
  preferences.Set("picture1", picture);
  preferences.Save();

  disk.room = 40'000;
  preferences.Set("move", "1");
  preferences.Set("picture2", picture);
  preferences.Save();
  EXPECT_EQ(told, 0);
  EXPECT_EQ(Stored("move"), Value("1"));
  EXPECT_TRUE(Stored("picture1") == Value());
  EXPECT_TRUE(preferences.Get("picture2") == Value());

  disk.room = 0;
  const std::string game(200'000, 'g');
  preferences.Set("game", game);
  preferences.Save();
  preferences.Set("move", "2");
  preferences.Save();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(Stored("move"), Value("1"));
  EXPECT_EQ(preferences.Get("move"), Value("2"));

  disk.room = SmallDisk::UNLIMITED;
  preferences.Save();
  EXPECT_EQ(Stored("move"), Value("2"));
  EXPECT_TRUE(Stored("game") == Value(game));
}

}  // namespace
}  // namespace baize
