#include "platform/desktop/sqlite/sqlite_preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <string>

#include "platform/log.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

constexpr int BUSY_TIMEOUT_MS = 250;

SQLite::Database Open(const fs::path& file) {
  SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS);
  // Until the file has proved sound, closing it must not fold its log into it.
  sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (database.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
    throw SQLite::Exception("it fails the integrity check", SQLITE_CORRUPT);
  }
  if (sqlite3_db_readonly(database.getHandle(), "main") != 0) {
    throw SQLite::Exception("the file is read-only", SQLITE_READONLY);
  }
  database.exec(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA cache_size = -512;"
      "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
  sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return database;
}

// A lock, a missing right or a full disk says nothing about what the file holds.
bool IsDamage(const SQLite::Exception& error) {
  const int code = error.getErrorCode();
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

fs::path MoveAside(const fs::path& file) {
  std::string aside = file.string() + ".damaged";
  for (int number = 2; fs::exists(aside); ++number) aside = file.string() + ".damaged" + std::to_string(number);
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
  return aside;
}

}  // namespace

struct SqlitePreferences::Connection {
  explicit Connection(const fs::path& file) : database(Open(file)) {}

  SQLite::Database database;
  SQLite::Statement select{database, "SELECT value FROM preferences WHERE key = ?"};
  SQLite::Statement upsert{database,
                           "INSERT INTO preferences(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE "
                           "SET value = excluded.value WHERE value IS NOT excluded.value"};
  SQLite::Statement remove{database, "DELETE FROM preferences WHERE key = ?"};
};

SqlitePreferences::SqlitePreferences(const fs::path& file) {
  try {
    connection = std::make_unique<Connection>(file);
  } catch (const SQLite::Exception& error) {
    if (!IsDamage(error)) throw;
    Log("Cannot read " + file.string() + " (" + error.what() + "); it is kept as " + MoveAside(file).string());
    connection = std::make_unique<Connection>(file);
  }
}

SqlitePreferences::~SqlitePreferences() = default;

Preferences::Value SqlitePreferences::Read(std::string_view key) {
  SQLite::Statement& select = connection->select;
  Value value;
  try {
    select.bind(1, std::string(key));
    if (select.executeStep()) {
      const SQLite::Column column = select.getColumn(0);
      if (column.isInteger()) value.emplace<int64_t>(column.getInt64());
      if (column.isText()) value.emplace<std::string>(column.getString());
    }
  } catch (const SQLite::Exception& error) {
    Log("Cannot read the preference " + std::string(key) + ": " + error.what());
  }
  select.tryReset();
  return value;
}

bool SqlitePreferences::Write(const Values& changes) {
  try {
    SQLite::Transaction transaction(connection->database);
    for (const auto& [key, value] : changes) {
      SQLite::Statement& statement =
          std::holds_alternative<std::monostate>(value) ? connection->remove : connection->upsert;
      statement.tryReset();
      statement.bind(1, key);
      if (const auto* number = std::get_if<int64_t>(&value)) statement.bind(2, *number);
      if (const auto* text = std::get_if<std::string>(&value)) statement.bindNoCopy(2, *text);
      statement.exec();
    }
    transaction.commit();
    lastWriteFailed = false;
  } catch (const SQLite::Exception& error) {
    if (!lastWriteFailed) Log(std::string("Cannot write the preferences: ") + error.what());
    lastWriteFailed = true;
    connection->upsert.tryReset();
    connection->remove.tryReset();
  }
  return !lastWriteFailed;
}

}  // namespace baize
