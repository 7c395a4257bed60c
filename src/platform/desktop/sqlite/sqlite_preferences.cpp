#include "platform/desktop/sqlite/sqlite_preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/desktop/sqlite/gathered_log.h"
#include "platform/log.h"
#include "platform/private_files.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

constexpr int BUSY_TIMEOUT_MS = 250;
// A log this long, in pages, is due to be folded.
constexpr int FOLD_FRAMES = 500;
// While commits follow each other without a pause the log never begins anew, however wholly it is folded: the next
// commit comes first, and the log grows on. Once it is this long, the next fold ends holding the commits back until
// it has folded the last of the log and begun it anew.
constexpr int LONGEST_LOG_FRAMES = 1500;
// A pause in the commits this long is one in which the log is folded.
constexpr std::chrono::milliseconds IDLE_TIME{1000};
constexpr std::chrono::milliseconds RETRY_TIME{20};
// What a cache must leave free on the disk, so that the game's own writes find room.
constexpr uint64_t ROOM_BEYOND_CACHE = uint64_t{2} << 20;

// The result code without the detail that extended codes add.
int PrimaryCode(const SQLite::Exception& error) { return error.getErrorCode() & 0xff; }

bool IsDamage(const SQLite::Exception& error) {
  // A lock, a missing right or a full disk says nothing about what the file holds.
  const int code = PrimaryCode(error);
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool IsFull(const SQLite::Exception& error, int systemError) {
  const int code = PrimaryCode(error);
  return code == SQLITE_FULL || (code == SQLITE_IOERR && systemError == ENOSPC);
}

fs::path MoveAside(const fs::path& file) {
  std::string aside = file.string() + ".damaged";
  for (int number = 2; fs::exists(aside); ++number) aside = file.string() + ".damaged" + std::to_string(number);
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
  return aside;
}

bool IsSound(SQLite::Database& database) { return database.execAndGet("PRAGMA quick_check(1)").getString() == "ok"; }

// A new file is put into the log's mode with its first change, so that opening it writes nothing.
void UseLog(SQLite::Database& database) {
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
  UseLog(database);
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

}  // namespace

// Passed by each commit, and by the upkeep while it begins the log anew. The upkeep, once it asks, goes before the
// next commit: the commits of a quick run of moves would otherwise pass again and again before the upkeep woke.
class SqlitePreferences::Gate {
 public:
  enum class Who { COMMIT, UPKEEP };

  // Holds the gate while it lives.
  class Passage {
   public:
    Passage(Gate& gate, Who who) : gate(gate) { gate.Enter(who); }
    Passage(const Passage&) = delete;
    Passage& operator=(const Passage&) = delete;
    ~Passage() { gate.Leave(); }

   private:
    Gate& gate;
  };

 private:
  void Enter(Who who) {
    std::unique_lock lock(mutex);
    if (who == Who::UPKEEP) upkeepWaiting = true;
    open.wait(lock, [this, who] { return !taken && (who == Who::UPKEEP || !upkeepWaiting); });
    if (who == Who::UPKEEP) upkeepWaiting = false;
    taken = true;
  }

  void Leave() {
    {
      const std::lock_guard lock(mutex);
      taken = false;
    }
    open.notify_all();
  }

  std::mutex mutex;
  std::condition_variable open;
  bool taken = false;
  bool upkeepWaiting = false;
};

struct SqlitePreferences::Connection {
  explicit Connection(const fs::path& file)
      : database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS, GatheredLogVfs()) {
    // Until the file has proved sound, closing it must not fold its log into it.
    KeepLogOnClose(true);
    // What a change deletes is still wiped from the pages that it writes, but freed pages are not written again
    // only to be wiped: a move frees the pages of its group of positions.
    database.exec("PRAGMA synchronous = NORMAL; PRAGMA cache_size = -512; PRAGMA secure_delete = FAST");
  }

  void KeepLogOnClose(bool keep) {
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
  }

  bool HasTable() const { return select.has_value(); }

  void Prepare() {
    select.emplace(database, "SELECT value FROM preferences WHERE key = ?");
    upsert.emplace(database,
                   "INSERT INTO preferences(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE "
                   "SET value = excluded.value WHERE value IS NOT excluded.value");
    remove.emplace(database, "DELETE FROM preferences WHERE key = ?");
  }

  void MakeTable() {
    UseLog(database);
    database.exec("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    Prepare();
  }

  int SystemError() const { return sqlite3_system_errno(database.getHandle()); }

  SQLite::Database database;
  std::optional<SQLite::Statement> select;
  std::optional<SQLite::Statement> upsert;
  std::optional<SQLite::Statement> remove;
};

// Folds the log into the file on a connection and a thread of its own: when it is long, and in every pause of the
// commits. After a whole fold it begins the log anew itself, since the commit that does so waits for a sync of the
// disk.
class SqlitePreferences::Upkeep {
 public:
  Upkeep(fs::path file, bool check, Gate& gate)
      : file(std::move(file)), check(check), gate(gate), worker([this] { Work(); }) {}
  Upkeep(const Upkeep&) = delete;
  Upkeep& operator=(const Upkeep&) = delete;
  ~Upkeep() { Stop(); }

  // On the main thread, after each commit, with the pages now in the log.
  void Committed(int frames) {
    const std::lock_guard lock(mutex);
    ++commits;
    if (frames < folded) folded = 0;
    if (!due && frames - folded >= FOLD_FRAMES) {
      due = true;
      changed.notify_one();
    }
  }

  void Stop() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    changed.notify_one();
    if (worker.joinable()) worker.join();
  }

  bool FoundSound() const { return sound; }

 private:
  uint64_t CommitsSoFar() {
    const std::lock_guard lock(mutex);
    return commits;
  }

  void Work() {
    std::optional<SQLite::Database> database;
    for (bool checking = true; checking;) {
      try {
        if (!database) database.emplace(file.string(), SQLite::OPEN_READWRITE, BUSY_TIMEOUT_MS, GatheredLogVfs());
        database->exec("PRAGMA synchronous = NORMAL");
        if (check && !IsSound(*database)) {
          Log(file.string() + " fails the integrity check; it is set aside at the next start");
          return;
        }
        // The check has read every page once; the checkpoints need none of them kept.
        database->exec("PRAGMA shrink_memory");
        checking = false;
      } catch (const SQLite::Exception& error) {
        // The first commit of a new file takes it whole for a moment.
        if (PrimaryCode(error) != SQLITE_BUSY) {
          Log("Cannot check " + file.string() + ": " + error.what());
          return;
        }
        std::unique_lock lock(mutex);
        if (changed.wait_for(lock, RETRY_TIME, [this] { return stopping; })) return;
      }
    }
    sound = true;
    Fold(*database);
    std::unique_lock lock(mutex);
    while (!stopping) {
      const uint64_t seen = commits;
      const bool woken = changed.wait_for(lock, IDLE_TIME, [this] { return stopping || due; });
      if (stopping) break;
      const bool idle = !woken && commits == seen && commits != foldedAfter;
      if (!woken && !idle) continue;
      due = false;
      foldedAfter = commits;
      lock.unlock();
      const int done = Fold(*database);
      lock.lock();
      folded = std::max(done, 0);
    }
  }

  // The pages folded, which are those at the start of the log.
  int Fold(SQLite::Database& database) {
    int log = -1;
    int done = -1;
    try {
      const auto foldPassively = [&] {
        return sqlite3_wal_checkpoint_v2(database.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &done);
      };
      const uint64_t before = CommitsSoFar();
      int result = foldPassively();
      if (result == SQLITE_OK && log < 0) {
        // A connection learns that the file has gone over to a log only when it next reads it.
        database.execAndGet("PRAGMA schema_version");
        result = foldPassively();
      }
      if (result == SQLITE_BUSY) return done;
      if (result != SQLITE_OK) throw SQLite::Exception(database.getHandle(), result);
      // A commit since the fold began has made the log longer, and it cannot begin anew before that is folded too.
      if (log >= LONGEST_LOG_FRAMES || (log >= 0 && done == log && CommitsSoFar() == before)) {
        const Gate::Passage passage(gate, Gate::Who::UPKEEP);
        result = foldPassively();
        if (result != SQLITE_OK && result != SQLITE_BUSY) throw SQLite::Exception(database.getHandle(), result);
        if (result == SQLITE_OK && done == log) BeginLogAnew(database);
      }
      failureLogged = false;
    } catch (const SQLite::Exception& error) {
      // A writer that held the file for long only puts the fold off.
      const bool busy = PrimaryCode(error) == SQLITE_BUSY;
      if (!busy && !std::exchange(failureLogged, true)) {
        Log("Cannot fold the log into " + file.string() + ": " + error.what());
      }
    }
    return done;
  }

  // A write that finds the log wholly folded starts it at its beginning again and syncs its new header. A change of
  // nothing, the file's own version number set to itself, does it here instead of in the next move.
  static void BeginLogAnew(SQLite::Database& database) {
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    const int version = database.execAndGet("PRAGMA user_version").getInt();
    database.exec("PRAGMA user_version = " + std::to_string(version));
    transaction.commit();
  }

  const fs::path file;
  const bool check;
  Gate& gate;
  std::atomic<bool> sound = false;
  bool failureLogged = false;

  std::mutex mutex;
  std::condition_variable changed;
  bool stopping = false;
  bool due = false;
  uint64_t commits = 0;
  uint64_t foldedAfter = 0;
  int folded = 0;

  std::thread worker;
};

SqlitePreferences::SqlitePreferences(const fs::path& file) : file(file), gate(std::make_unique<Gate>()) {
  try {
    // After a clean close the log is folded and gone; one that is left tells of a kill or a crash.
    const bool unclean = fs::exists(file.string() + "-wal");
    MakePrivateFile(file);
    try {
      Open(unclean);
    } catch (const SQLite::Exception& error) {
      if (!IsDamage(error)) throw;
      connection.reset();
      Log("Cannot read " + file.string() + " (" + error.what() + "); it is kept as " + MoveAside(file).string());
      MakePrivateFile(file);
      Open(false);
    }
  } catch (const SQLite::Exception& error) {
    const int systemError = connection ? connection->SystemError() : errno;
    throw std::runtime_error("cannot open " + file.string() + ": " +
                             (IsFull(error, systemError) ? std::string("the disk is full") : error.what()));
  }
}

// The log is folded into the file as it closes, once the file has proved sound.
SqlitePreferences::~SqlitePreferences() {
  if (upkeep) {
    upkeep->Stop();
    checked = checked || upkeep->FoundSound();
  }
  sqlite3_wal_hook(connection->database.getHandle(), nullptr, nullptr);
  try {
    checked = checked || (!upkeep && IsSound(connection->database));
  } catch (const SQLite::Exception& error) {
    Log("Cannot check " + file.string() + ": " + error.what());
  }
  connection->KeepLogOnClose(!checked);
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
      connection->Prepare();
      break;
  }
  if (checked) connection->KeepLogOnClose(false);
  // In place of SQLite's own folding, which would run inside a commit.
  sqlite3_wal_hook(
      database.getHandle(),
      [](void* preferences, sqlite3* /*database*/, const char* /*name*/, int frames) {
        if (const auto& upkeep = static_cast<SqlitePreferences*>(preferences)->upkeep) upkeep->Committed(frames);
        return SQLITE_OK;
      },
      this);
}

void SqlitePreferences::BeginUpkeep() {
  if (!upkeep) upkeep = std::make_unique<Upkeep>(file, !checked, *gate);
}

Preferences::Value SqlitePreferences::Read(std::string_view key) {
  if (const auto committed = lastCommitted.find(key); committed != lastCommitted.end()) return committed->second;
  Value value;
  if (!connection->HasTable()) return value;
  SQLite::Statement& select = *connection->select;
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

namespace {

// Deletions are kept: they only make room.
bool DropCacheChanges(Preferences::Values& changes, const std::function<bool(std::string_view)>& isCache) {
  return std::erase_if(changes, [&](const auto& change) {
           return !std::holds_alternative<std::monostate>(change.second) && isCache(change.first);
         }) > 0;
}

}  // namespace

bool SqlitePreferences::Write(Values& changes) {
  bool written = false;
  try {
    if (isCache && std::ranges::any_of(changes, [this](const auto& change) { return isCache(change.first); }) &&
        !HasRoomForCache()) {
      DropCacheChanges(changes, isCache);
    }
    written = Commit(changes);
    if (!written && isCache) {
      DropCacheChanges(changes, isCache);
      DropCache();
      written = Commit(changes);
    }
    if (!written && !lastWriteFailed) Log("Cannot write the preferences: the disk is full");
  } catch (const SQLite::Exception& error) {
    if (!lastWriteFailed) Log(std::string("Cannot write the preferences: ") + error.what());
  }
  lastWriteFailed = !written;
  return written;
}

bool SqlitePreferences::Commit(const Values& changes) {
  if (changes.empty()) return true;
  Connection& open = *connection;
  try {
    const Gate::Passage passage(*gate, Gate::Who::COMMIT);
    if (!open.HasTable()) open.MakeTable();
    SQLite::Transaction transaction(open.database);
    for (const auto& [key, value] : changes) {
      SQLite::Statement& statement = std::holds_alternative<std::monostate>(value) ? *open.remove : *open.upsert;
      statement.tryReset();
      statement.bind(1, key);
      if (const auto* number = std::get_if<int64_t>(&value)) statement.bind(2, *number);
      if (const auto* text = std::get_if<std::string>(&value)) statement.bindNoCopy(2, *text);
      statement.exec();
    }
    transaction.commit();
    lastCommitted = changes;
    return true;
  } catch (const SQLite::Exception& error) {
    if (open.HasTable()) {
      open.upsert->tryReset();
      open.remove->tryReset();
    }
    if (IsFull(error, open.SystemError())) return false;
    throw;
  }
}

bool SqlitePreferences::HasRoomForCache() const {
  struct statvfs disk {};
  if (statvfs(file.parent_path().empty() ? "." : file.parent_path().c_str(), &disk) != 0) return true;
  return uint64_t{disk.f_bavail} * disk.f_frsize >= ROOM_BEYOND_CACHE;
}

void SqlitePreferences::DropCache() {
  if (!connection->HasTable()) return;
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
