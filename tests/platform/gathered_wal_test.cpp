/*
 * Commits values of growing size through a connection that uses GatheredWalVfs() and reads each
 * back through a second, ordinary one. SmallDisk counts the writes to the WAL and limits the room
 * left for them.
 */
#include "platform/desktop/sqlite/gathered_wal.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <string>

#include "small_disk.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

TEST(GatheredWalTest, EachCommitReachesTheWalWholeWithOneWriteBeforeItReturns) {
  const TemporaryFolder folder;
  SmallDisk disk;
  const std::string file = (folder.path / "wal.db").string();
  SQLite::Database writer(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 0, GatheredWalVfs());
  writer.exec(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = FAST;"
      "CREATE TABLE t(k PRIMARY KEY, v)");
  SQLite::Database reader(file, SQLite::OPEN_READONLY);
  // Key 1 is replaced each time, so the table keeps one row. With no transaction open, exec()
  // commits by itself before it returns.
  const auto store = [&writer](const std::string& value) {
    SQLite::Statement replace(writer, "REPLACE INTO t VALUES(1, ?)");
    replace.bind(1, value);
    replace.exec();
  };
  const auto stored = [&reader] { return reader.execAndGet("SELECT length(v) FROM t").getInt(); };

  // A commit of one page, of several, and one too long for a single write.
  for (const int size : {10, 20'000, 300'000}) {
    const int before = disk.walWrites;
    store(std::string(size, 'v'));
    EXPECT_EQ(stored(), size);
    if (size < 50'000) {
      EXPECT_EQ(disk.walWrites - before, 1) << size;
    }
  }

  // A commit that finds no room must throw and leave the 300'000 characters readable; once there
  // is room again, the same connection must store the 5 of "after".
  disk.room = 0;
  EXPECT_THROW(store(std::string(10'000, 'w')), SQLite::Exception);
  EXPECT_EQ(stored(), 300'000);
  disk.room = SmallDisk::UNLIMITED;
  store("after");
  EXPECT_EQ(stored(), 5);
}

}  // namespace
}  // namespace baize
