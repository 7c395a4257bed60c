/*
 * Lays out database files through plain SQLite connections, as another version or a damage would
 * leave them, and then lets ServicesDb open them. Each use makes a ServicesDb of its own inside a
 * lambda, so it stands for one start of the program and is gone before the file is looked at. Work
 * goes in through Run, and its results are read only after WaitUntilIdle, with DeliverAnswers
 * after that where an answer is wanted.
 */
#include "platform/desktop/sqlite/services_db.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>

#include "platform/desktop/sqlite/sql.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

TEST(ServicesDbTest, AFileOfAnEarlierVersionGainsTheTablesItLacksAndOneOfALaterVersionKeepsIt) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path / "services.db";
  const auto version = [&file] {
    return SQLite::Database(file.string(), SQLite::OPEN_READONLY).execAndGet("PRAGMA user_version").getInt();
  };
  // Counts the events, and whether the table of remote values is there.
  const auto use = [&file] {
    // Declared before the ServicesDb, so that it outlives it: the job writes to it by reference.
    // It stays empty when either SELECT fails, as it does for a missing table.
    std::string found;
    ServicesDb services(
        file, [] {}, Millis{1000});
    services.Run([&found](SQLite::Database& database) {
      found = database.execAndGet("SELECT count(*) FROM analytics_events").getString() + " " +
              database.execAndGet("SELECT count(*) FROM remote_values").getString();
    });
    services.WaitUntilIdle();
    return found;
  };
  // Made as the builds before versions were kept made it, with one of its tables missing.
  SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
      .exec(
          "PRAGMA journal_mode = WAL; CREATE TABLE analytics_events(time INTEGER NOT NULL, name TEXT NOT NULL, "
          "parameters TEXT NOT NULL); INSERT INTO analytics_events VALUES(1, 'start', '{}'), (2, 'win', '{}')");
  EXPECT_EQ(use(), "2 0");
  // SQLite gives a file without a version the number 0, so the 1 was written by the start above.
  EXPECT_EQ(version(), 1);

  SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 9");
  EXPECT_EQ(use(), "2 0");
  EXPECT_EQ(version(), 9);

  // What is found decides, not the version number.
  SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 1; DROP TABLE remote_values");
  EXPECT_EQ(use(), "2 0");
}

TEST(ServicesDbTest, ADamagedFileIsMarkedAndLeftAsItIsWithItsWal) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path / "services.db";
  const auto run = [&file](const std::string& name) {
    // Stays false both when the job fails and when no answer comes.
    bool succeeded = false;
    ServicesDb services(
        file, [] {}, Millis{1000});
    services.Run([name](SQLite::Database& database) { Sql(database, "INSERT INTO players VALUES(?)", name).exec(); },
                 [&succeeded](bool done) { succeeded = done; });
    services.WaitUntilIdle();
    services.DeliverAnswers();
    return succeeded;
  };
  // 200 names of more than 100 characters take over 20,000 bytes, so the table reaches well past
  // the first page of 4096.
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(run("player " + std::to_string(i) + std::string(100, 'p')));
  {
    SQLite::Database open(file.string(), SQLite::OPEN_READWRITE);
    // Without this, closing the last connection would checkpoint the WAL and remove it, and the
    // row would no longer be in the WAL alone.
    sqlite3_db_config(open.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    open.exec("INSERT INTO players VALUES('only in the WAL')");
  }
  // Every page of the file past the first, its tables' among them.
  const auto size = static_cast<std::streamoff>(std::filesystem::file_size(file));
  // Writing size - 4096 bytes from offset 4096 keeps the file's length and its header, so that it
  // still looks like a database. The temporary stream is closed at the end of the statement, which
  // puts the bytes in the file before the next start.
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(4096) << std::string(size - 4096, '!');
  const auto wal = std::filesystem::file_size(file.string() + "-wal");
  ASSERT_GT(wal, 0U);

  EXPECT_FALSE(run("one"));
  EXPECT_TRUE(std::filesystem::exists(file.string() + "-damaged"));
  // An ordinary last close would have removed the WAL, so an equal size shows that its commits
  // were not given up.
  EXPECT_EQ(std::filesystem::file_size(file.string() + "-wal"), wal);
  // Nor does a later start open it.
  EXPECT_FALSE(run("two"));
  EXPECT_EQ(std::filesystem::file_size(file.string() + "-wal"), wal);
  EXPECT_EQ(std::filesystem::file_size(file), static_cast<uintmax_t>(size));
}

}  // namespace
}  // namespace baize
