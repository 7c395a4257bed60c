#include "platform/desktop/sqlite/sqlite_preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/desktop/files/private_folder.h"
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

TEST_F(SqlitePreferencesTest, ADamagedPageFoundLaterCostsOnlyItsRowsThoughAnotherProgramFoldedTheLog) {
  constexpr int POSITIONS = 300;
  const auto position = [](int i) { return "position " + std::to_string(i) + ": " + std::string(300, 'p'); };
  {
    SqlitePreferences preferences(file);
    preferences.Set("CurrSeq", int64_t{POSITIONS});
    for (int i = 0; i < POSITIONS; ++i) preferences.Set("S" + std::to_string(i), position(i));
    preferences.Save();
  }
  // The page that holds a position half-way along the table is overwritten.
  std::string bytes;
  {
    std::ifstream read(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(read), {});
  }
  constexpr size_t PAGE = 4096;
  const size_t page = bytes.find("position 150:") / PAGE * PAGE;
  ASSERT_GT(page, 0U);
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(static_cast<std::streamoff>(page))
      << std::string(PAGE, '!');
  {
    SqlitePreferences preferences(file);
    preferences.BeginUpkeep();
  }
  // Another program opens it and closes it again, folding and removing the log that told of the damage.
  SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("PRAGMA user_version");
  ASSERT_FALSE(std::filesystem::exists(file.string() + "-wal"));

  const auto start = std::chrono::steady_clock::now();
  SqlitePreferences preferences(file);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(IsAside());
  EXPECT_FALSE(std::filesystem::exists(file.string() + "-damaged"));
  EXPECT_EQ(preferences.Get("CurrSeq"), Value(int64_t{POSITIONS}));
  int kept = 0;
  for (int i = 0; i < POSITIONS; ++i) {
    const Value stored = preferences.Get("S" + std::to_string(i));
    if (stored == Value(position(i))) ++kept;
    // A row is carried over as it was, or not at all.
    EXPECT_TRUE(stored == Value() || stored == Value(position(i))) << i;
  }
  EXPECT_EQ(preferences.Get("S150"), Value());
  EXPECT_GE(kept, POSITIONS - 20);
}

TEST_F(SqlitePreferencesTest, AFileThatAFirstStartLeftWithoutItsTableIsANewStore) {
  const std::vector<std::pair<const char*, std::function<void()>>> leftovers{
      {"an empty file", [this] { std::ofstream(file).flush(); }},
      {"a header and no table",
       [this] {
         SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
             .exec("PRAGMA journal_mode = WAL");
       }},
      {"a header, an empty log and no table",
       [this] {
         SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
             .exec("PRAGMA journal_mode = WAL");
         std::ofstream(file.string() + "-wal").flush();
       }},
  };
  for (const auto& [left, make] : leftovers) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    make();
    {
      SqlitePreferences preferences(file);
      preferences.BeginUpkeep();
      EXPECT_EQ(preferences.Get("a"), Value()) << left;
      preferences.Set("a", "1");
      preferences.Save();
    }
    EXPECT_EQ(Stored("a"), Value("1")) << left;
    EXPECT_FALSE(IsAside()) << left;
  }
}

TEST_F(SqlitePreferencesTest, AFileOfAnEarlierVersionIsBroughtUpToDateAndOneOfALaterVersionKeepsIt) {
  const auto version = [this] {
    return SQLite::Database(file.string(), SQLite::OPEN_READONLY).execAndGet("PRAGMA user_version").getInt();
  };
  // As the builds before versions were kept made it.
  {
    SQLite::Database made(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    made.exec(
        "PRAGMA journal_mode = WAL; CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
        "INSERT INTO preferences VALUES('CurrSeq', 12), ('S0', 'positions')");
  }
  EXPECT_EQ(Stored("CurrSeq"), Value(int64_t{12}));
  EXPECT_EQ(Stored("S0"), Value("positions"));
  EXPECT_EQ(version(), 1);

  SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 7; CREATE TABLE later(x)");
  {
    SqlitePreferences preferences(file);
    EXPECT_EQ(preferences.Get("CurrSeq"), Value(int64_t{12}));
    preferences.Set("CurrSeq", int64_t{13});
    preferences.Save();
  }
  EXPECT_EQ(Stored("CurrSeq"), Value(int64_t{13}));
  EXPECT_EQ(version(), 7);
  EXPECT_FALSE(IsAside());

  // A new file begins at the last version.
  std::filesystem::remove(file);
  {
    SqlitePreferences preferences(file);
    preferences.Set("a", "1");
    preferences.Save();
  }
  EXPECT_EQ(version(), 1);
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
  { const PrivateFolder first(made); }
  EXPECT_EQ(rights(made), owner_all);
  // One that is there keeps its rights: the files in it are the player's alone all the same.
  std::filesystem::permissions(made, owner_all | group_read | group_exec | others_read | others_exec);
  { const PrivateFolder again(made); }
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

// A real disk of one megabyte, since what matters is the room that the log's own file takes. Only root may make one.
class SmallRealDiskTest : public SqlitePreferencesTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m,mode=0700") != 0) GTEST_SKIP() << "cannot make a small disk";
    mounted = true;
    file = disk / "preferences.db";
  }
  void TearDown() override {
    if (mounted) umount2(disk.c_str(), MNT_DETACH);
  }

  // A move of a quick player, whose group of positions grows.
  void Play(SqlitePreferences& preferences, int move) {
    positions += std::string(400, static_cast<char>('a' + move % 26)) + "\n";
    preferences.Set("S0", positions);
    preferences.Set("CurrSeq", int64_t{move});
    preferences.Save();
    // A burst of commits without end may still fill the disk before the log is folded.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  const std::filesystem::path disk = folder.path / "disk";
  bool mounted = false;
  std::string positions;
};

TEST_F(SmallRealDiskTest, EveryMoveIsStored) {
  int told = 0;
  {
    SqlitePreferences preferences(file);
    preferences.onWriteFailed = [&told] { ++told; };
    preferences.BeginUpkeep();
    for (int move = 0; move < 150; ++move) Play(preferences, move);
  }
  EXPECT_EQ(told, 0);
  EXPECT_EQ(Stored("CurrSeq"), Value(int64_t{149}));
}

TEST_F(SmallRealDiskTest, WhenRoomReturnsTheLogIsFoldedAndTheMovesStoredAgain) {
  // What the file itself holds, without its log; a fold that stopped half-way leaves it unreadable alone.
  const auto folded = [this] {
    try {
      SQLite::Database main("file:" + file.string() + "?immutable=1", SQLite::OPEN_READONLY | SQLite::OPEN_URI);
      return main.execAndGet("SELECT value FROM preferences WHERE key = 'CurrSeq'").getInt();
    } catch (const SQLite::Exception&) {
      return -1;
    }
  };
  SqlitePreferences preferences(file);
  int told = 0;
  preferences.onWriteFailed = [&told] { ++told; };
  preferences.BeginUpkeep();
  int move = 0;
  for (; move < 20; ++move) Play(preferences, move);
  // The disk is filled by another program: the moves wait.
  const std::filesystem::path filler = disk / "filler";
  {
    std::ofstream fill(filler, std::ios::binary);
    for (int i = 0; i < 1024 && fill; ++i) fill << std::string(1024, 'f');
  }
  for (const int end = move + 5; move < end; ++move) Play(preferences, move);
  EXPECT_EQ(told, 1);
  EXPECT_NE(Stored("CurrSeq"), Value(int64_t{move - 1}));

  std::filesystem::remove(filler);
  const int last = move + 100;
  for (; move <= last; ++move) Play(preferences, move);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(Stored("CurrSeq"), Value(int64_t{last}));
  // And the pause after them folds the log.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (folded() != last && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(folded(), last);
}

}  // namespace
}  // namespace baize
