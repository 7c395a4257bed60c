#include "platform/desktop/sqlite/services_db.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <string>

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
  EXPECT_EQ(version(), 1);

  SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 9");
  EXPECT_EQ(use(), "2 0");
  EXPECT_EQ(version(), 9);
}

}  // namespace
}  // namespace baize
