#include "platform/desktop/sqlite/sqlite_preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/files/private_folder.h"
#include "platform/desktop/sqlite/gathered_wal.h"
#include "platform/desktop/sqlite/held_store.h"
#include "platform/desktop/sqlite/preferences_repair.h"
#include "platform/desktop/sqlite/preferences_upkeep.h"
#include "platform/desktop/sqlite/schema_version.h"
#include "platform/desktop/sqlite/store_damage.h"
#include "platform/log.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

constexpr int BUSY_TIMEOUT_MS = 250;
// What a cache must leave free on the disk, so that the game's own writes find room.
constexpr uint64_t ROOM_BEYOND_CACHE = uint64_t{2} << 20;
// How long a commit that found no room waits for the WAL to be restarted, which frees the room that it took.
constexpr std::chrono::milliseconds PATIENCE_FOR_ROOM{250};

// The table of today's version, made wherever it is missing.
constexpr const char* TABLES = "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)";
// Each step takes the file from the version of its place to the next. A file made before versions were kept has its
// table already, or none at all.
constexpr std::array<const char*, 1> SCHEMA_STEPS{TABLES};
// A run that sets a store aside as often as this, each new one damaged in turn, leaves the last in place.
constexpr int MOST_SET_ASIDES = 4;

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// A new file is put into WAL mode with its first change, so that opening it writes nothing.
void UseWal(SQLite::Database& database) {
  if (database.execAndGet("PRAGMA journal_mode").getString() != "wal") database.exec("PRAGMA journal_mode = WAL");
}

enum class Shape { MISSING, RIGHT, WITHOUT_PRIMARY_KEY, OTHER };

Shape ShapeOf(SQLite::Database& database) {
  SQLite::Statement columns(database, "SELECT lower(name), pk FROM pragma_table_info('preferences')");
  bool any = false;
  bool key = false;
  bool value = false;
  bool keyIsPrimary = false;
  int primaries = 0;
  while (columns.executeStep()) {
    any = true;
    const std::string name = columns.getColumn(0).getString();
    const bool primary = columns.getColumn(1).getInt() > 0;
    primaries += primary ? 1 : 0;
    key = key || name == "key";
    keyIsPrimary = keyIsPrimary || (name == "key" && primary);
    value = value || name == "value";
  }
  if (!any) return Shape::MISSING;
  if (!key || !value) return Shape::OTHER;
  return keyIsPrimary && primaries == 1 ? Shape::RIGHT : Shape::WITHOUT_PRIMARY_KEY;
}

// Without its primary key the table takes no change; its rows are all there is to keep. Of two rows with one key, the
// later is kept.
void Rebuild(SQLite::Database& database, const fs::path& file) {
  UseWal(database);
  SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
  try {
    database.exec(
        "DROP TABLE IF EXISTS preferences_rebuilt; CREATE TABLE preferences_rebuilt(key TEXT PRIMARY KEY, value);"
        "INSERT OR REPLACE INTO preferences_rebuilt(key, value)"
        "  SELECT key, value FROM preferences WHERE key IS NOT NULL ORDER BY rowid;"
        "DROP TABLE preferences; ALTER TABLE preferences_rebuilt RENAME TO preferences");
  } catch (const SQLite::Exception& error) {
    if (PrimaryCode(error) != SQLITE_ERROR) throw;
    throw SQLite::Exception(std::string("its table of preferences cannot be made right: ") + error.what(),
                            SQLITE_NOTADB);
  }
  const int rows = database.execAndGet("SELECT count(*) FROM preferences").getInt();
  transaction.commit();
  Log("The table of preferences in " + file.string() + " had no primary key; it is made anew with its " +
      std::to_string(rows) + " keys");
}

// A file of today's version is only read: opening it writes nothing.
void BringUpToDate(SQLite::Database& database, const fs::path& file) {
  if (SchemaVersion(database) == static_cast<int>(SCHEMA_STEPS.size())) return;
  UseWal(database);
  Migrate(database, SCHEMA_STEPS, TABLES, file);
}

}  // namespace

struct SqlitePreferences::Connection {
  explicit Connection(const fs::path& file)
      : database(PrepareStore(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | STORE_OPEN_FLAGS, BUSY_TIMEOUT_MS,
                 GatheredWalVfs()) {
    CheckStore(file, database.getHandle());
    // Until the file has proved sound, closing it must not checkpoint its WAL into it.
    KeepWalOnClose(true);
    // What a change deletes is still wiped from the pages that it writes, but freed pages are not written again
    // only to be wiped: a move frees the pages of its group of positions.
    database.exec("PRAGMA synchronous = NORMAL; PRAGMA cache_size = -512; PRAGMA secure_delete = FAST");
  }

  void KeepWalOnClose(bool keep) {
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
  }

  bool HasTable() const { return select.has_value(); }

  bool IsEmpty() {
    return !HasTable() || database.execAndGet("SELECT NOT EXISTS(SELECT 1 FROM preferences)").getInt() != 0;
  }

  void Prepare() {
    select.emplace(database, "SELECT value FROM preferences WHERE key = ?");
    upsert.emplace(database,
                   "INSERT INTO preferences(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE "
                   "SET value = excluded.value WHERE value IS NOT excluded.value");
    remove.emplace(database, "DELETE FROM preferences WHERE key = ?");
  }

  void MakeTable(const fs::path& file) {
    UseWal(database);
    Migrate(database, SCHEMA_STEPS, TABLES, file);
    Prepare();
  }

  int SystemError() const { return sqlite3_system_errno(database.getHandle()); }

  SQLite::Database database;
  std::optional<SQLite::Statement> select;
  std::optional<SQLite::Statement> upsert;
  std::optional<SQLite::Statement> remove;
};

SqlitePreferences::SqlitePreferences(const fs::path& file) : file(file), gate(std::make_unique<CommitGate>()) {
  try {
    const std::optional<DamageMark> mark = ReadDamageMark(file);
    if (mark) FinishSetAside(file, *mark);
    // After a clean close the WAL is checkpointed and gone; one that is left tells of a kill or a crash.
    const bool unclean = fs::exists(file.string() + "-wal");
    PrepareStore(file);
    if (mark && mark->inPlace) {
      // A run before met damage, and did not live to set the file aside. What the copies before it hold is older.
      damaged = true;
      Gather(mark->asides);
      SetAside("it was found damaged before");
    } else {
      bool metDamage = false;
      try {
        Open(unclean);
      } catch (const SQLite::Exception& error) {
        if (!IsDamage(error)) throw;
        // What the copies before it hold is older than what it holds.
        if (mark) Gather(mark->asides);
        MeetDamage(error.what());
        if (damaged) throw;
        metDamage = true;
      }
      if (mark && !metDamage) CarryOver(mark->asides);
    }
  } catch (const SQLite::Exception& error) {
    const int systemError = connection ? connection->SystemError() : errno;
    throw std::runtime_error("cannot open " + file.string() + ": " +
                             (IsFull(error, systemError) ? std::string("the disk is full") : error.what()));
  }
}

// The WAL is checkpointed into the file as it closes, once the file has proved sound, and never into a damaged one.
SqlitePreferences::~SqlitePreferences() {
  if (upkeep) {
    upkeep->Stop();
    checked = checked || upkeep->FoundSound();
    if (upkeep->FoundDamage() && !damaged) Mark(upkeep->Damage());
  }
  if (!connection) return;
  sqlite3_wal_hook(connection->database.getHandle(), nullptr, nullptr);
  try {
    if (!checked && !upkeep && !damaged) {
      checked = IsSound(connection->database);
      if (!checked) Mark("it fails the integrity check");
    }
  } catch (const SQLite::Exception& error) {
    if (IsDamage(error)) {
      Mark(error.what());
    } else {
      Log("Cannot check " + file.string() + ": " + error.what());
    }
  }
  connection->KeepWalOnClose(damaged || !checked);
}

void SqlitePreferences::Open(bool check) {
  connection = std::make_unique<Connection>(file);
  SQLite::Database& database = connection->database;
  if (check && !IsSound(database)) throw SQLite::Exception("it fails the integrity check", SQLITE_CORRUPT);
  checked = check;
  if (sqlite3_db_readonly(database.getHandle(), "main") != 0) {
    throw SQLite::Exception("the file is read-only", SQLITE_READONLY);
  }
  switch (ShapeOf(database)) {
    case Shape::MISSING:
      break;
    case Shape::OTHER:
      throw SQLite::Exception("its table of preferences has no key and value", SQLITE_NOTADB);
    case Shape::WITHOUT_PRIMARY_KEY:
      Rebuild(database, file);
      [[fallthrough]];
    case Shape::RIGHT:
      BringUpToDate(database, file);
      connection->Prepare();
      break;
  }
  if (checked) connection->KeepWalOnClose(false);
  // In place of SQLite's own checkpoints, which would run inside a commit.
  sqlite3_wal_hook(
      database.getHandle(),
      [](void* preferences, sqlite3* /*database*/, const char* /*name*/, int frames) {
        if (const auto& upkeep = static_cast<SqlitePreferences*>(preferences)->upkeep) upkeep->Committed(frames);
        return SQLITE_OK;
      },
      this);
}

void SqlitePreferences::BeginUpkeep() {
  upkeepWanted = true;
  if (!upkeep && connection && !damaged) upkeep = std::make_unique<PreferencesUpkeep>(file, !checked, *gate);
}

void SqlitePreferences::Mark(const std::string& why) {
  damaged = true;
  if (connection) connection->KeepWalOnClose(true);
  const bool marked = MarkDamaged(file, why);
  Log(file.string() + " is damaged (" + why + "); " +
      (marked ? "it is marked to be set aside, and its WAL kept" : "it cannot be marked, and its WAL is kept"));
}

void SqlitePreferences::MeetDamage(const std::string& why) {
  Mark(why);
  if (setAsides >= MOST_SET_ASIDES) return;
  try {
    SetAside(why);
  } catch (const std::exception& error) {
    Log("Cannot set " + file.string() + " aside: " + error.what() + "; the next start tries again");
  }
}

void SqlitePreferences::TakeUpkeepsDamage() {
  if (upkeep && upkeep->FoundDamage() && !damaged) MeetDamage(upkeep->Damage());
}

void SqlitePreferences::SetAside(const std::string& why) {
  ++setAsides;
  const SetAsidePlan plan = PlanSetAside(file);
  const fs::path& aside = plan.aside;
  if (upkeep) {
    upkeep->Stop();
    upkeep.reset();
  }
  if (connection) {
    sqlite3_wal_hook(connection->database.getHandle(), nullptr, nullptr);
    connection->KeepWalOnClose(true);
    connection.reset();
  }
  try {
    for (const auto& step : plan.steps) step();
  } catch (...) {
    // Where the file is still whole in its place it stays in use, marked, until the next start finishes the setting
    // aside; once its WAL is gone from beside it, it is not opened again.
    if (!Exists(aside) || Exists(file.string() + "-wal") || !Exists(aside.string() + "-wal")) {
      Open(false);
      connection->KeepWalOnClose(true);
    }
    throw;
  }
  Gather({aside});
  // The last commit is surely the newest of all.
  for (const auto& [key, value] : lastCommitted) carried.insert_or_assign(key, value);
  lastCommitted.clear();
  damaged = false;
  PrepareStore(file);
  Open(false);
  const std::string done = CommitCarried();
  if (upkeepWanted) BeginUpkeep();
  Log("Cannot read " + file.string() + " (" + why + "); it is kept as " + aside.string() + ", and " + done);
}

void SqlitePreferences::Gather(const std::vector<fs::path>& asides) {
  carrying = true;
  for (const fs::path& aside : asides) {
    if (!Exists(aside)) continue;
    if (!IsPlainStore(aside)) {
      Log(aside.string() + " or a file beside it is not a file of the program's, and nothing is read from it");
      continue;
    }
    for (auto& [key, value] : Salvage(aside)) carried.insert_or_assign(key, std::move(value));
  }
}

void SqlitePreferences::CarryOver(const std::vector<fs::path>& asides) {
  if (!connection->IsEmpty()) {
    ClearDamageMark(file);
    return;
  }
  Gather(asides);
  Log("What a run before could not carry over into " + file.string() + " is carried over now: " + CommitCarried());
}

std::string SqlitePreferences::CommitCarried() {
  const std::string count = std::to_string(carried.size());
  std::string why = "the disk is full";
  try {
    if (Commit({})) return count + " of its values that could still be read are carried over";
  } catch (const SQLite::Exception& failure) {
    why = failure.what();
  }
  return "the " + count + " values that could still be read cannot be carried over yet (" + why +
         "): they are tried again with each save, and at the next start";
}

Preferences::Value SqlitePreferences::Read(std::string_view key) {
  TakeUpkeepsDamage();
  if (const auto committed = lastCommitted.find(key); committed != lastCommitted.end()) return committed->second;
  if (carrying) {
    if (const auto kept = carried.find(key); kept != carried.end()) return kept->second;
  }
  Value value;
  if (!connection || !connection->HasTable()) return value;
  SQLite::Statement& select = *connection->select;
  try {
    select.bind(1, std::string(key));
    if (select.executeStep()) {
      const SQLite::Column column = select.getColumn(0);
      if (column.isInteger()) value.emplace<int64_t>(column.getInt64());
      if (column.isText()) value.emplace<std::string>(column.getString());
    }
  } catch (const SQLite::Exception& error) {
    select.tryReset();
    if (IsDamage(error) && !damaged) {
      MeetDamage(error.what());
      return Read(key);
    }
    // A page that cannot be read fails every read that reaches it, frame after frame: once is enough to tell of it.
    if (!std::exchange(readFailureLogged, true)) {
      Log("Cannot read the preference " + std::string(key) + ": " + error.what());
    }
  }
  select.tryReset();
  return value;
}

namespace {

// Deletions are kept: they only make room.
bool DropCacheChanges(Preferences::Values& changes, const std::function<bool(std::string_view)>& isCache) {
  return std::erase_if(changes, [&](const auto& change) {
           return !std::holds_alternative<std::monostate>(change.second) && isCache(change.first);
         }) > 0;
}

}  // namespace

bool SqlitePreferences::Write(Values& changes) {
  TakeUpkeepsDamage();
  bool written = false;
  try {
    if (isCache && std::ranges::any_of(changes, [this](const auto& change) { return isCache(change.first); }) &&
        !HasRoomForCache()) {
      DropCacheChanges(changes, isCache);
    }
    // Until the WAL can be restarted, a commit would only take the room that the checkpoint needs.
    const bool held = upkeep && upkeep->WantsRoom();
    written = !held && Commit(changes);
    // On a disk too small for a long WAL, the WAL is restarted whenever it has taken all the room.
    if (!written && !held && upkeep && upkeep->MakeRoom(PATIENCE_FOR_ROOM)) written = Commit(changes);
    if (!written && !held && isCache) {
      DropCacheChanges(changes, isCache);
      DropCache();
      written = Commit(changes);
    }
    if (!written && !lastWriteFailed) Log("Cannot write the preferences: the disk is full");
    // Once there is room again, the checkpoint succeeds with the next save.
    if (!written && held) upkeep->MakeRoom(std::chrono::milliseconds(0));
  } catch (const SQLite::Exception& error) {
    if (IsDamage(error) && !damaged) {
      MeetDamage(error.what());
      if (!damaged) return Write(changes);
    }
    if (!lastWriteFailed) Log(std::string("Cannot write the preferences: ") + error.what());
  }
  lastWriteFailed = !written;
  return written;
}

bool SqlitePreferences::Commit(const Values& changes) {
  // The values still to be carried over go with the first commit that can be made, under what has changed since.
  Values merged;
  if (carrying) {
    merged = carried;
    for (const auto& [key, value] : changes) merged.insert_or_assign(key, value);
  }
  const Values& written = carrying ? merged : changes;
  if (!connection) return false;
  if (!written.empty()) {
    Connection& open = *connection;
    try {
      const CommitGate::Passage passage(*gate, CommitGate::Who::COMMIT);
      if (!open.HasTable()) open.MakeTable(file);
      SQLite::Transaction transaction(open.database);
      for (const auto& [key, value] : written) {
        SQLite::Statement& statement = std::holds_alternative<std::monostate>(value) ? *open.remove : *open.upsert;
        statement.tryReset();
        statement.bind(1, key);
        if (const auto* number = std::get_if<int64_t>(&value)) statement.bind(2, *number);
        if (const auto* text = std::get_if<std::string>(&value)) statement.bindNoCopy(2, *text);
        statement.exec();
      }
      transaction.commit();
    } catch (const SQLite::Exception& error) {
      if (open.HasTable()) {
        open.upsert->tryReset();
        open.remove->tryReset();
      }
      if (IsFull(error, open.SystemError())) return false;
      throw;
    }
  }
  lastCommitted = changes;
  if (std::exchange(carrying, false)) {
    carried.clear();
    ClearDamageMark(file);
  }
  return true;
}

bool SqlitePreferences::HasRoomForCache() const { return FreeSpace(file.parent_path()) >= ROOM_BEYOND_CACHE; }

void SqlitePreferences::DropCache() {
  if (!connection || !connection->HasTable()) return;
  Values dropped;
  try {
    SQLite::Statement keys(connection->database, "SELECT key FROM preferences");
    while (keys.executeStep()) {
      std::string key = keys.getColumn(0).getString();
      if (isCache(key)) dropped.emplace(std::move(key), Value{});
    }
  } catch (const SQLite::Exception& error) {
    Log(std::string("Cannot read the preferences: ") + error.what());
    return;
  }
  if (dropped.empty()) return;
  if (Commit(dropped)) {
    Log("The disk is full: a cache of " + std::to_string(dropped.size()) + " values makes room for the others");
  }
}

}  // namespace baize
