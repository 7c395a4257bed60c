/*
 * Queues jobs from other threads and runs them one after another on a worker thread, over a
 * connection that it opens when a job first needs it. Each finished job's callback goes into a
 * second queue, which wakes the owner and is emptied by DeliverAnswers on the owner's thread. One
 * mutex guards both queues, and one condition variable serves the worker as well as WaitUntilIdle.
 * The connection belongs to the worker alone and is used without the mutex.
 */
#include "platform/desktop/sqlite/services_db.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/desktop/sqlite/held_store.h"
#include "platform/desktop/sqlite/preferences_repair.h"
#include "platform/desktop/sqlite/schema_version.h"
#include "platform/desktop/sqlite/store_damage.h"
#include "platform/log.h"

namespace baize {
namespace {

// Serves both as SQLite's busy timeout on the worker's connection and as the pause between tries,
// so that Attempt soon notices a stop or its deadline.
constexpr Millis RETRY_TIME{10};
constexpr int LAST_WORDS_TIMEOUT_MS = 500;

constexpr const char* SETTINGS = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA cache_size = -256";

// Step i takes the file from version i to i + 1; a new column or table is a new step at the end, never a change to an
// old one. Times are Unix milliseconds. Tokens are kept only as their digests. The first step finds the tables already
// in a file made before versions were kept.
constexpr const char* TABLES = R"(
  CREATE TABLE IF NOT EXISTS accounts(
    user_id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    salt TEXT NOT NULL, iterations INTEGER NOT NULL, password_hash TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS access_tokens(digest TEXT PRIMARY KEY, user_id TEXT NOT NULL, expires INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS sign_ins(digest TEXT PRIMARY KEY, user_id TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS documents(
    document_group TEXT, id TEXT, field TEXT, value, PRIMARY KEY(document_group, id, field));
  CREATE TABLE IF NOT EXISTS players(name TEXT PRIMARY KEY);
  CREATE TABLE IF NOT EXISTS saved_games(
    player TEXT, name TEXT, data TEXT NOT NULL DEFAULT '', played_time INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(player, name));
  CREATE TABLE IF NOT EXISTS scores(
    leaderboard TEXT, player TEXT, score INTEGER NOT NULL, PRIMARY KEY(leaderboard, player));
  CREATE TABLE IF NOT EXISTS achievements(player TEXT, id TEXT, percent REAL NOT NULL, PRIMARY KEY(player, id));
  CREATE TABLE IF NOT EXISTS analytics_events(time INTEGER NOT NULL, name TEXT NOT NULL, parameters TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS attribution_events(
    time INTEGER NOT NULL, app_token TEXT NOT NULL, environment TEXT NOT NULL, event_token TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS crash_reports(time INTEGER NOT NULL, message TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS remote_values(key TEXT PRIMARY KEY, value);
)";
constexpr std::array<const char*, 1> SCHEMA_STEPS{TABLES};

std::unique_ptr<SQLite::Database> Open(const std::filesystem::path& file, int busyTimeoutMs) {
  // Opened, its WAL would be checkpointed into it at the close.
  if (ReadDamageMark(file)) {
    throw std::runtime_error("it was found damaged, and is kept as it is, with its WAL, until " + file.string() +
                             "-damaged is removed");
  }
  auto database = std::make_unique<SQLite::Database>(
      PrepareStore(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | STORE_OPEN_FLAGS, busyTimeoutMs, StoreVfs());
  CheckStore(file, database->getHandle());
  // The journal mode comes before Migrate, since SQLite cannot switch to a WAL inside a
  // transaction.
  database->exec(SETTINGS);
  Migrate(*database, SCHEMA_STEPS, TABLES, file);
  return database;
}

bool HasMoved(const SQLite::Database& database) {
  // Stays 0, and so counts as not moved, if the file control is not supported.
  int moved = 0;
  sqlite3_file_control(database.getHandle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
  return moved != 0;
}

bool IsLock(const std::exception& error) {
  // An exception from elsewhere, such as the runtime_error that Open throws for a marked file, is
  // no lock and so is not tried again.
  const auto* fromSqlite = dynamic_cast<const SQLite::Exception*>(&error);
  return fromSqlite != nullptr && fromSqlite->getErrorCode() == SQLITE_BUSY;
}

bool TellsOfDamage(const std::exception& error) {
  const auto* fromSqlite = dynamic_cast<const SQLite::Exception*>(&error);
  return fromSqlite != nullptr && IsDamage(*fromSqlite);
}

}  // namespace

// The worker is the last member, so all that Work touches is made before the thread starts.
ServicesDb::ServicesDb(std::filesystem::path file, std::function<void()> wake, Millis patience)
    : file(std::move(file)), wake(std::move(wake)), patience(patience), worker([this] { Work(); }) {}

ServicesDb::~ServicesDb() {
  {
    const std::lock_guard lock(mutex);
    // Set under the mutex, so that the worker cannot miss it between testing its condition and
    // falling asleep.
    stopping = true;
  }
  changed.notify_all();
  worker.join();
}

void ServicesDb::Run(Job job, std::function<void(bool)> done) {
  const std::lock_guard lock(mutex);
  tasks.push_back({std::move(job), std::move(done)});
  // Wakes all, since a single wake-up could go to a thread in WaitUntilIdle and leave the worker
  // asleep.
  changed.notify_all();
}

void ServicesDb::AnswerLater(std::function<void()> answer) {
  {
    const std::lock_guard lock(mutex);
    answers.push_back(std::move(answer));
  }
  // Called with the mutex released, so that `wake` may itself call back into this object.
  if (!stopping) wake();
}

void ServicesDb::RunNow(const Job& job) const {
  try {
    // Touches neither the queues nor the worker's connection, so it need not wait for a running
    // job. There is one try: a lock that outlasts the timeout loses the job, with a line in the
    // log.
    job(*Open(file, LAST_WORDS_TIMEOUT_MS));
  } catch (const std::exception& error) {
    Log("Cannot write to " + file.string() + ": " + error.what());
  }
}

bool ServicesDb::DeliverAnswers() {
  std::unique_lock lock(mutex);
  // The answers are taken out and run unlocked, because one may call Run or AnswerLater, which
  // lock the mutex. What they add waits for the next call.
  const auto due = std::exchange(answers, {});
  lock.unlock();
  for (const auto& answer : due) answer();
  return !due.empty();
}

void ServicesDb::WaitUntilIdle() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return tasks.empty(); });
}

void ServicesDb::Work() {
  std::unique_lock lock(mutex);
  for (;;) {
    changed.wait(lock, [this] { return stopping || !tasks.empty(); });
    // Reached with no tasks only when stopping, so jobs still queued are run before the thread
    // ends.
    if (tasks.empty()) return;
    // Only the contents are moved out; the entry stays in the queue while the job runs, so that
    // WaitUntilIdle does not take the queue for empty.
    Task task = std::move(tasks.front());
    lock.unlock();
    const bool succeeded = Attempt(task.job);
    // Queued before the entry is popped, so that after WaitUntilIdle the answer is there for
    // DeliverAnswers.
    if (task.done) AnswerLater([done = std::move(task.done), succeeded] { done(succeeded); });
    lock.lock();
    tasks.pop_front();
    changed.notify_all();
  }
}

void ServicesDb::MeetDamage(const std::string& why) {
  // Its WAL is kept, never checkpointed into it.
  if (connection) sqlite3_db_config(connection->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  connection.reset();
  if (!ReadDamageMark(file)) MarkDamaged(file, why);
}

bool ServicesDb::Attempt(const Job& job) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    try {
      // A file renamed or deleted under an open connection would still take the writes; a new
      // connection finds what is at the path now.
      if (connection && HasMoved(*connection)) connection.reset();
      if (!connection) connection = Open(file, static_cast<int>(RETRY_TIME.count()));
      job(*connection);
      return true;
    } catch (const std::exception& error) {
      if (TellsOfDamage(error)) MeetDamage(error.what());
      // A lock keeps the connection and runs the job again; any other failure ends at once. With a
      // patience of 50 ms, and tries that each wait out the 10 ms timeout, tries start near 0, 20
      // and 40 ms, and the third gives up at about 50.
      if (!IsLock(error) || stopping || std::chrono::steady_clock::now() >= deadline) {
        if (!std::exchange(failureLogged, true))
          Log("The online services cannot use " + file.string() + ": " + error.what());
        // The next job opens the file afresh, and so notices when a damage mark has been removed.
        connection.reset();
        return false;
      }
    }
    std::this_thread::sleep_for(RETRY_TIME);
  }
}

}  // namespace baize
