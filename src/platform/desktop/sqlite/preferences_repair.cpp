#include "platform/desktop/sqlite/preferences_repair.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace baize {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds LONGEST_SALVAGE{3};
// SQLite's virtual machine steps between looks at the clock.
constexpr int STEPS_PER_LOOK = 1000;

// Reads the damaged file, row by row, and stops at the deadline.
class Salvager {
 public:
  explicit Salvager(const fs::path& aside)
      : database(aside.string(), SQLite::OPEN_READONLY), deadline(std::chrono::steady_clock::now() + LONGEST_SALVAGE) {
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_progress_handler(
        database.getHandle(), STEPS_PER_LOOK,
        [](void* self) { return static_cast<Salvager*>(self)->TimeIsUp() ? 1 : 0; }, this);
  }

  Preferences::Values Rows() {
    AlongTheTable();
    AlongTheIndex();
    return std::move(kept);
  }

 private:
  bool TimeIsUp() {
    timeIsUp = timeIsUp || std::chrono::steady_clock::now() > deadline;
    return timeIsUp;
  }

  void Keep(int64_t rowid, const SQLite::Statement& row, int keyColumn) {
    seen.insert(rowid);
    const SQLite::Column key = row.getColumn(keyColumn);
    const SQLite::Column value = row.getColumn(keyColumn + 1);
    if (!key.isText()) return;
    if (value.isInteger()) kept.insert_or_assign(key.getString(), Preferences::Value(value.getInt64()));
    if (value.isText()) kept.insert_or_assign(key.getString(), Preferences::Value(value.getString()));
  }

  // Whether the table reads from the first row after `after` on, or has no row after it.
  bool ReadsAfter(int64_t after) {
    try {
      SQLite::Statement probe(database, "SELECT rowid, key, value FROM preferences WHERE rowid > ? ORDER BY rowid");
      probe.bind(1, after);
      if (probe.executeStep()) probe.getColumn(2).getType();
      return true;
    } catch (const SQLite::Exception&) {
      return false;
    }
  }

  // The least rowid past `failed` after which the table reads again, found by doubling the step and then halving it;
  // none when it reads nowhere past it.
  std::optional<int64_t> NextReadable(int64_t failed) {
    constexpr int64_t MOST = std::numeric_limits<int64_t>::max();
    int64_t good = failed;
    for (int64_t step = 1;; step *= 2) {
      if (TimeIsUp()) return std::nullopt;
      good = failed > MOST - step ? MOST : failed + step;
      if (ReadsAfter(good)) break;
      if (good == MOST) return std::nullopt;
      failed = good;
      if (step > MOST / 2) step = MOST / 2;
    }
    while (good - failed > 1 && !TimeIsUp()) {
      const int64_t middle = failed + (good - failed) / 2;
      (ReadsAfter(middle) ? good : failed) = middle;
    }
    return good;
  }

  void AlongTheTable() {
    std::optional<int64_t> after = std::numeric_limits<int64_t>::min();
    while (after && !TimeIsUp()) {
      try {
        SQLite::Statement rows(database, "SELECT rowid, key, value FROM preferences WHERE rowid > ? ORDER BY rowid");
        rows.bind(1, *after);
        while (rows.executeStep()) {
          const int64_t rowid = rows.getColumn(0).getInt64();
          // A row that cannot be read whole is passed over with its page.
          after = rowid;
          Keep(rowid, rows, 1);
        }
        return;
      } catch (const SQLite::Exception&) {
        after = NextReadable(*after);
      }
    }
  }

  // Rows that the walk along the table passed over with a damaged page next to them, found through their keys.
  void AlongTheIndex() {
    std::set<std::string> known;
    for (const auto& row : kept) known.insert(row.first);
    std::optional<std::string> after = std::string();
    while (after && !TimeIsUp()) {
      try {
        SQLite::Statement keys(database,
                               "SELECT key, rowid FROM preferences INDEXED BY sqlite_autoindex_preferences_1 "
                               "WHERE key > ? ORDER BY key");
        keys.bind(1, *after);
        while (keys.executeStep()) {
          after = keys.getColumn(0).getString();
          const int64_t rowid = keys.getColumn(1).getInt64();
          if (!seen.contains(rowid)) ByRowid(rowid);
        }
        return;
      } catch (const SQLite::Exception&) {
        // Past a damaged page of the index, on from the next key that the table gave.
        const auto next = known.upper_bound(*after);
        after = next == known.end() ? std::nullopt : std::optional(*next);
      }
    }
  }

  void ByRowid(int64_t rowid) {
    try {
      SQLite::Statement row(database, "SELECT key, value FROM preferences WHERE rowid = ?");
      row.bind(1, rowid);
      if (row.executeStep()) Keep(rowid, row, 0);
    } catch (const SQLite::Exception&) {
      // On a damaged page of the table.
    }
  }

  SQLite::Database database;
  const std::chrono::steady_clock::time_point deadline;
  bool timeIsUp = false;
  std::set<int64_t> seen;
  Preferences::Values kept;
};

}  // namespace

int PrimaryCode(const SQLite::Exception& error) { return error.getErrorCode() & 0xff; }

bool IsDamage(const SQLite::Exception& error) {
  const int code = PrimaryCode(error);
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool IsFull(const SQLite::Exception& error, int systemError) {
  const int code = PrimaryCode(error);
  return code == SQLITE_FULL || (code == SQLITE_IOERR && systemError == ENOSPC);
}

bool IsSound(SQLite::Database& database) { return database.execAndGet("PRAGMA quick_check(1)").getString() == "ok"; }

Preferences::Values Salvage(const fs::path& aside) {
  try {
    return Salvager(aside).Rows();
  } catch (const SQLite::Exception&) {
    // Not a database at all, or its table cannot be found.
    return {};
  }
}

}  // namespace baize
