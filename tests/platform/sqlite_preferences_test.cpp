#include "platform/desktop/sqlite/sqlite_preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/desktop/files/private_folder.h"
#include "platform/desktop/sqlite/preferences_upkeep.h"
#include "platform/desktop/sqlite/store_damage.h"
#include "small_disk.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

using Value = Preferences::Value;

constexpr int POSITIONS = 300;

std::string Position(int i) { return "position " + std::to_string(i) + ": " + std::string(300, 'p'); }

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

class SqlitePreferencesTest : public testing::Test {
 protected:
  Value Stored(const char* key) { return SqlitePreferences(file).Get(key); }

  bool IsAside() const { return std::filesystem::exists(file.string() + ".damaged"); }
  bool IsMarked() const { return Exists(file.string() + "-damaged"); }

  // A played store, closed cleanly: its WAL is checkpointed and gone.
  void StorePositions() {
    SqlitePreferences preferences(file);
    preferences.Set("CurrSeq", int64_t{POSITIONS});
    for (int i = 0; i < POSITIONS; ++i) preferences.Set("S" + std::to_string(i), Position(i));
    preferences.Save();
  }

  // Overwrites the page of the file that holds the text.
  void DamagePageHolding(const std::string& text) const {
    std::string bytes;
    {
      std::ifstream read(file, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(read), {});
    }
    constexpr size_t PAGE = 4096;
    const size_t page = bytes.find(text) / PAGE * PAGE;
    ASSERT_GT(page, 0U);
    ASSERT_LT(page, bytes.size());
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(static_cast<std::streamoff>(page))
        << std::string(PAGE, '!');
  }

  // What the file holds now, read without the store, which would carry over what it finds to be carried over.
  Value OnDisk(const char* key) const {
    SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
    if (!database.tableExists("preferences")) return {};
    SQLite::Statement select(database, "SELECT value FROM preferences WHERE key = ?");
    select.bind(1, key);
    if (!select.executeStep()) return {};
    if (select.getColumn(0).isInteger()) return select.getColumn(0).getInt64();
    return select.getColumn(0).getString();
  }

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
  // The clean close checkpointed the WAL, so that the next start does not look.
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
  // The damaged page is the table's root, which holds no value: every value is carried over from the leaf pages.
  for (int i = 0; i < 200; ++i)
    EXPECT_EQ(preferences.Get("key" + std::to_string(i)), Value(std::string(100, 'v'))) << i;
}

TEST_F(SqlitePreferencesTest, ADamagedPageFoundLaterCostsOnlyItsRowsThoughAnotherProgramCheckpointedTheWal) {
  StorePositions();
  // The page that holds a position half-way along the table is overwritten.
  DamagePageHolding("position 150:");
  {
    SqlitePreferences preferences(file);
    preferences.BeginUpkeep();
  }
  // Another program opens it and closes it again, checkpointing and removing the WAL that told of the damage.
  SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("PRAGMA user_version");
  ASSERT_FALSE(std::filesystem::exists(file.string() + "-wal"));

  const auto start = std::chrono::steady_clock::now();
  SqlitePreferences preferences(file);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(IsAside());
  EXPECT_FALSE(IsMarked());
  EXPECT_EQ(preferences.Get("CurrSeq"), Value(int64_t{POSITIONS}));
  int kept = 0;
  for (int i = 0; i < POSITIONS; ++i) {
    const Value stored = preferences.Get("S" + std::to_string(i));
    if (stored == Value(Position(i))) ++kept;
    // A row is carried over as it was, or not at all.
    EXPECT_TRUE(stored == Value() || stored == Value(Position(i))) << i;
  }
  EXPECT_EQ(preferences.Get("S150"), Value());
  EXPECT_GE(kept, POSITIONS - 20);
}

// Whoever meets the damage, the store is set aside in the same run, with the WAL that holds the commits since the last
// checkpoint, and the run goes on in a new one that holds all that could be read; the change that met it is kept too.
TEST_F(SqlitePreferencesTest, DamageThatAReadAWriteOrTheCheckMeetsSetsTheStoreAsideAtOnceAndLosesNoMove) {
  const std::vector<std::pair<const char*, std::function<void(SqlitePreferences&)>>> meetings{
      {"a read", [](SqlitePreferences& preferences) { EXPECT_EQ(preferences.Get("S150"), Value()); }},
      {"a write",
       [](SqlitePreferences& preferences) {
         preferences.Set("S150", "written again");
         preferences.Save();
       }},
      {"the check",
       [this](SqlitePreferences& preferences) {
         preferences.BeginUpkeep();
         const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         while (!IsAside() && std::chrono::steady_clock::now() < end) {
           preferences.Get("CurrSeq");
           std::this_thread::sleep_for(std::chrono::milliseconds(10));
         }
       }},
  };
  for (const auto& [meeting, meet] : meetings) {
    for (const char* suffix : {"", "-wal", "-shm", ".damaged", ".damaged-wal", ".damaged-shm"}) {
      std::filesystem::remove(file.string() + suffix);
    }
    StorePositions();
    DamagePageHolding("position 150:");
    {
      SqlitePreferences preferences(file);
      // Two moves, which are only in the WAL: the store reads the last back without the file.
      preferences.Set("CurrSeq", int64_t{POSITIONS + 1});
      preferences.Save();
      preferences.Set("Finished", int64_t{1});
      preferences.Save();
      meet(preferences);
      EXPECT_TRUE(IsAside()) << meeting;
      EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-wal")) << meeting;
      EXPECT_FALSE(IsMarked()) << meeting;
      EXPECT_EQ(preferences.Get("CurrSeq"), Value(int64_t{POSITIONS + 1})) << meeting;
      EXPECT_EQ(preferences.Get("S20"), Value(Position(20))) << meeting;
      preferences.Set("Started", int64_t{1});
      preferences.Save();
    }
    SqlitePreferences preferences(file);
    EXPECT_EQ(preferences.Get("CurrSeq"), Value(int64_t{POSITIONS + 1})) << meeting;
    EXPECT_EQ(preferences.Get("Finished"), Value(int64_t{1})) << meeting;
    EXPECT_EQ(preferences.Get("Started"), Value(int64_t{1})) << meeting;
    EXPECT_EQ(preferences.Get("S20"), Value(Position(20))) << meeting;
    if (std::string(meeting) == "a write") {
      EXPECT_EQ(preferences.Get("S150"), Value("written again"));
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged2")) << meeting;
  }
}

// A kill after any step of the setting aside, stood for by running only the steps before it.
TEST_F(SqlitePreferencesTest, ASetAsideCutShortAfterAnyStepIsFinishedByTheNextStartAndLosesNothing) {
  const size_t steps = PlanSetAside(file).steps.size();
  for (size_t done = 0; done <= steps; ++done) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove(entry);
    // An earlier copy, which must stay as it is.
    std::ofstream(file.string() + ".damaged") << "earlier";
    {
      SQLite::Database made(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      made.exec("PRAGMA journal_mode = WAL; CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
      made.exec("PRAGMA user_version = 1; INSERT INTO preferences VALUES('inFile', 1); PRAGMA wal_checkpoint");
      // A commit that only the WAL holds, as a kill leaves it.
      sqlite3_db_config(made.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      made.exec("INSERT INTO preferences VALUES('inWal', 2)");
    }
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));
    ASSERT_TRUE(MarkDamaged(file, "damaged for the test"));
    const SetAsidePlan plan = PlanSetAside(file);
    EXPECT_EQ(plan.aside, file.string() + ".damaged2");
    for (size_t step = 0; step < done; ++step) plan.steps[step]();

    SqlitePreferences preferences(file);
    EXPECT_EQ(preferences.Get("inFile"), Value(int64_t{1})) << done;
    EXPECT_EQ(preferences.Get("inWal"), Value(int64_t{2})) << done;
    EXPECT_FALSE(IsMarked()) << done;
    std::string earlier;
    std::ifstream(file.string() + ".damaged") >> earlier;
    EXPECT_EQ(earlier, "earlier") << done;
    EXPECT_FALSE(Exists(file.string() + ".damaged-wal")) << done;
    // The copy, whole with its WAL.
    SQLite::Database copy(plan.aside.string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(copy.execAndGet("SELECT value FROM preferences WHERE key = 'inWal'").getInt(), 2) << done;
    EXPECT_FALSE(Exists(file.string() + ".damaged3")) << done;
  }
}

// A carry-over that fails stays in memory, read as the store's own, and goes with the first commit that can be made,
// in this run or at a later start; until then the mark stays.
TEST_F(SqlitePreferencesTest, ACarryOverThatFailsIsTriedAgainWithEachSaveAndAtEachStart) {
  // A played store with a damaged page, which a run before marked and did not live to set aside.
  const auto damagedAndMarked = [this] {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove(entry);
    StorePositions();
    DamagePageHolding("position 150:");
    ASSERT_TRUE(MarkDamaged(file, "damaged for the test"));
  };
  damagedAndMarked();
  {
    SmallDisk disk;
    disk.room = 0;
    SqlitePreferences preferences(file);
    EXPECT_TRUE(IsAside());
    EXPECT_EQ(preferences.Get("CurrSeq"), Value(int64_t{POSITIONS}));
    EXPECT_EQ(preferences.Get("S20"), Value(Position(20)));
    preferences.Set("S20", "changed");
    preferences.Save();
    EXPECT_EQ(preferences.Get("S20"), Value("changed"));
  }
  // As a kill would leave it: the new store has nothing, and the mark names the copy.
  EXPECT_TRUE(IsMarked());
  EXPECT_EQ(OnDisk("CurrSeq"), Value());
  {
    SqlitePreferences preferences(file);
    EXPECT_FALSE(IsMarked());
    EXPECT_EQ(preferences.Get("CurrSeq"), Value(int64_t{POSITIONS}));
  }
  EXPECT_EQ(OnDisk("S20"), Value(Position(20)));

  // Once more, with room coming back in the same run.
  damagedAndMarked();
  SmallDisk disk;
  disk.room = 0;
  SqlitePreferences preferences(file);
  preferences.Set("CurrSeq", int64_t{POSITIONS + 1});
  preferences.Save();
  EXPECT_TRUE(IsMarked());
  disk.room = SmallDisk::UNLIMITED;
  preferences.Save();
  EXPECT_FALSE(IsMarked());
  EXPECT_EQ(OnDisk("CurrSeq"), Value(int64_t{POSITIONS + 1}));
  EXPECT_EQ(OnDisk("S20"), Value(Position(20)));
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged2"));
}

// Anything but a regular file beside the store is never opened as one, so nothing waits for a writer that never
// comes. Each case runs in a process of its own, which is killed when it hangs.
TEST_F(SqlitePreferencesTest, AFifoBesideTheStoreNeverHoldsItUp) {
  const auto withinSeconds = [](int seconds, const std::function<bool()>& run) {
    const pid_t child = fork();
    if (child == 0) {
      try {
        _exit(run() ? 0 : 1);
      } catch (...) {
        _exit(2);
      }
    }
    int status = 0;
    for (int waited = 0; waited < seconds * 10; ++waited) {
      if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return false;
  };
  StorePositions();
  DamagePageHolding("position 150:");
  ASSERT_EQ(mkfifo((file.string() + "-damaged").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((file.string() + ".damaged-wal").c_str(), 0600), 0);
  EXPECT_TRUE(withinSeconds(30, [this] {
    {
      SqlitePreferences preferences(file);
      // The read meets the damage before any check: the store is set aside though it cannot be marked.
      if (preferences.Get("S150") != Value() || preferences.Get("S20") != Value(Position(20))) return false;
      preferences.BeginUpkeep();
    }
    SqlitePreferences preferences(file);
    return preferences.Get("S20") == Value(Position(20));
  }));
  // The first free name of a copy is one none of whose files is there.
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged2"));
  EXPECT_TRUE(std::filesystem::is_fifo(file.string() + "-damaged"));

  // One at the WAL's name is refused with a word, before SQLite opens it.
  std::filesystem::remove(file.string() + "-wal");
  ASSERT_EQ(mkfifo((file.string() + "-wal").c_str(), 0600), 0);
  EXPECT_TRUE(withinSeconds(30, [this] {
    try {
      const SqlitePreferences preferences(file);
      return false;
    } catch (const std::runtime_error& error) {
      return std::string(error.what()).find("not a file") != std::string::npos;
    }
  }));
}

TEST_F(SqlitePreferencesTest, AFileWithoutItsTableIsANewStoreWhateverItsVersion) {
  const std::vector<std::pair<const char*, std::function<void()>>> leftovers{
      {"an empty file", [this] { std::ofstream(file).flush(); }},
      {"a header and no table",
       [this] {
         SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
             .exec("PRAGMA journal_mode = WAL");
       }},
      {"a header, an empty WAL and no table",
       [this] {
         SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
             .exec("PRAGMA journal_mode = WAL");
         std::ofstream(file.string() + "-wal").flush();
       }},
      // Its version says that it has its table: what is found decides.
      {"today's version and no table",
       [this] {
         SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
             .exec("PRAGMA journal_mode = WAL; PRAGMA user_version = 1");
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

TEST_F(SqlitePreferencesTest, UnderCommitsWithoutAPauseTheWalIsCheckpointedAndRestarted) {
  // The two numbers that a restarted WAL begins with, from its header.
  const auto beginning = [this] {
    std::string salts(8, '\0');
    std::ifstream(file.string() + "-wal", std::ios::binary).seekg(16).read(salts.data(), 8);
    return salts;
  };
  SqlitePreferences preferences(file);
  // Before the file has a WAL, as on a first start.
  preferences.BeginUpkeep();
  // Groups of positions that grow, so that each commit writes all their pages again, until the WAL has been restarted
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

TEST_F(SqlitePreferencesTest, TheUpkeepTriesAgainAfterACheckThatFailedAndGoesOnCheckpointing) {
  const auto checkpointed = [this] {
    try {
      SQLite::Database main("file:" + file.string() + "?immutable=1", SQLite::OPEN_READONLY | SQLite::OPEN_URI);
      return main.execAndGet("SELECT count(*) FROM preferences WHERE key = 'b'").getInt() == 1;
    } catch (const SQLite::Exception&) {
      return false;
    }
  };
  {
    SqlitePreferences preferences(file);
    preferences.Set("a", "1");
    preferences.Save();
  }
  SmallDisk disk;
  SqlitePreferences preferences(file);
  preferences.Set("b", "2");
  preferences.Save();
  disk.failReads = true;
  preferences.BeginUpkeep();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  disk.failReads = false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!checkpointed() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(checkpointed());
  EXPECT_FALSE(IsMarked());
}

TEST_F(SqlitePreferencesTest, ACheckpointThatAReaderHoldsShortMakesNoRoom) {
  SqlitePreferences preferences(file);
  preferences.Set("a", std::string(10'000, 'a'));
  preferences.Save();
  // A reader whose snapshot ends before the next commit: no checkpoint can go past it.
  SQLite::Database reader(file.string(), SQLite::OPEN_READONLY);
  reader.exec("BEGIN");
  reader.execAndGet("SELECT count(*) FROM preferences");
  preferences.Set("a", std::string(10'000, 'b'));
  preferences.Save();
  CommitGate gate;
  PreferencesUpkeep upkeep(file, false, gate);
  EXPECT_FALSE(upkeep.MakeRoom(std::chrono::seconds(5)));
  EXPECT_TRUE(upkeep.WantsRoom());
  reader.exec("COMMIT");
  EXPECT_TRUE(upkeep.MakeRoom(std::chrono::seconds(5)));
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

// A real disk of one megabyte, since what matters is the room that the WAL's own file takes. Only root may make one.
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
    // A burst of commits without end may still fill the disk before the WAL is checkpointed.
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

TEST_F(SmallRealDiskTest, WhenRoomReturnsTheWalIsCheckpointedAndTheMovesStoredAgain) {
  // What the file itself holds, without its WAL; a checkpoint that stopped half-way leaves it unreadable alone.
  const auto checkpointed = [this] {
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
  // And the pause after them checkpoints the WAL.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (checkpointed() != last && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(checkpointed(), last);
}

}  // namespace
}  // namespace baize
