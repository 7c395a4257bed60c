#include "platform/desktop/sqlite/preferences_upkeep.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "platform/desktop/files/private_folder.h"
#include "platform/desktop/sqlite/gathered_log.h"
#include "platform/desktop/sqlite/held_store.h"
#include "platform/desktop/sqlite/preferences_repair.h"
#include "platform/log.h"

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
// On a disk with less room than this, the log is folded once it takes a quarter of the room left, then begun anew,
// holding the commits back if need be, and cut back to nothing: a long log would take the room that folding it needs.
constexpr uint64_t LITTLE_ROOM = uint64_t{32} << 20;
constexpr int FEWEST_FOLD_FRAMES = 4;
// A pause in the commits this long is one in which the log is folded.
constexpr std::chrono::milliseconds IDLE_TIME{1000};
constexpr std::chrono::milliseconds RETRY_TIME{20};

// A write that finds the log wholly folded starts it at its beginning again and syncs its new header. A change of
// nothing, the file's own version number set to itself, does it here instead of in the next move.
void BeginLogAnew(SQLite::Database& database, bool cutBack) {
  // The file of a log begun anew is cut back to this many bytes; below zero, it keeps its length to be written over.
  database.exec(cutBack ? "PRAGMA journal_size_limit = 0" : "PRAGMA journal_size_limit = -1");
  SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
  const int version = database.execAndGet("PRAGMA user_version").getInt();
  database.exec("PRAGMA user_version = " + std::to_string(version));
  transaction.commit();
}

}  // namespace

void CommitGate::Enter(Who who) {
  std::unique_lock lock(mutex);
  if (who == Who::UPKEEP) upkeepWaiting = true;
  open.wait(lock, [this, who] { return !taken && (who == Who::UPKEEP || !upkeepWaiting); });
  if (who == Who::UPKEEP) upkeepWaiting = false;
  taken = true;
}

void CommitGate::Leave() {
  {
    const std::lock_guard lock(mutex);
    taken = false;
  }
  open.notify_all();
}

PreferencesUpkeep::PreferencesUpkeep(fs::path file, bool check, CommitGate& gate)
    : file(std::move(file)), check(check), gate(gate), foldFrames(FOLD_FRAMES), worker([this] { Work(); }) {}

void PreferencesUpkeep::Committed(int frames) {
  const std::lock_guard lock(mutex);
  ++commits;
  if (frames < folded) folded = 0;
  if (!due && frames - folded >= foldFrames) {
    due = true;
    changed.notify_one();
  }
}

bool PreferencesUpkeep::MakeRoom(std::chrono::milliseconds patience) {
  std::unique_lock lock(mutex);
  wantsRoom = true;
  due = true;
  roomWanted = true;
  const uint64_t request = ++roomRequests;
  changed.notify_one();
  answered.wait_for(lock, patience, [this, request] { return stopping || roomAnswered >= request; });
  return !wantsRoom;
}

void PreferencesUpkeep::Stop() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  changed.notify_one();
  answered.notify_all();
  if (worker.joinable()) worker.join();
}

void PreferencesUpkeep::MeasureRoom() {
  const uint64_t room = FreeSpace(file.parent_path());
  littleRoom = room < LITTLE_ROOM;
  // A frame of the log is a page and its header.
  constexpr uint64_t FRAME = 4096 + 24;
  const std::lock_guard lock(mutex);
  foldFrames = littleRoom ? std::max(static_cast<int>(room / 4 / FRAME), FEWEST_FOLD_FRAMES) : FOLD_FRAMES;
}

int PreferencesUpkeep::FoldFrames() {
  const std::lock_guard lock(mutex);
  return foldFrames;
}

uint64_t PreferencesUpkeep::CommitsSoFar() {
  const std::lock_guard lock(mutex);
  return commits;
}

// False when the file cannot be used, or the upkeep is stopped first.
bool PreferencesUpkeep::Check(SQLite::Database& database) {
  if (!check || IsSound(database)) return true;
  const bool marked = MarkDamaged(file, "It failed the integrity check.");
  Log(file.string() + " fails the integrity check; " +
      (marked ? "it is set aside at the next start" : "it cannot be marked to be set aside at the next start"));
  return false;
}

void PreferencesUpkeep::Work() {
  std::optional<SQLite::Database> database;
  for (bool checking = true; checking;) {
    try {
      if (!database)
        database.emplace(StorePath(file), SQLite::OPEN_READWRITE | STORE_OPEN_FLAGS, BUSY_TIMEOUT_MS, GatheredLogVfs());
      database->exec("PRAGMA synchronous = NORMAL");
      if (!Check(*database)) return;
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
  MeasureRoom();
  Fold(*database, false);
  std::unique_lock lock(mutex);
  while (!stopping) {
    const uint64_t seen = commits;
    const bool woken = changed.wait_for(lock, IDLE_TIME, [this] { return stopping || due; });
    if (stopping) break;
    const bool idle = !woken && commits == seen && commits != foldedAfter;
    if (!woken && !idle) continue;
    due = false;
    const bool beginAnew = std::exchange(roomWanted, false);
    const uint64_t request = roomRequests;
    foldedAfter = commits;
    lock.unlock();
    const int done = Fold(*database, beginAnew);
    MeasureRoom();
    lock.lock();
    folded = std::max(done, 0);
    roomAnswered = request;
    answered.notify_all();
  }
}

int PreferencesUpkeep::Fold(SQLite::Database& database, bool beginAnew) {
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
    if (result == SQLITE_BUSY) {
      wantsRoom = false;
      return done;
    }
    if (result != SQLITE_OK) throw SQLite::Exception(database.getHandle(), result);
    // A commit since the fold began has made the log longer, and it cannot begin anew before that is folded too. A
    // disk too small for a long log never lets it grow that long: there, a commit that found no room asks for it.
    if (beginAnew || log >= (littleRoom ? FoldFrames() : LONGEST_LOG_FRAMES) ||
        (log >= 0 && done == log && CommitsSoFar() == before)) {
      const CommitGate::Passage passage(gate, CommitGate::Who::UPKEEP);
      result = foldPassively();
      if (result != SQLITE_OK && result != SQLITE_BUSY) throw SQLite::Exception(database.getHandle(), result);
      if (result == SQLITE_OK && done == log) BeginLogAnew(database, littleRoom);
    }
    failureLogged = false;
    wantsRoom = false;
  } catch (const SQLite::Exception& error) {
    wantsRoom = IsFull(error, sqlite3_system_errno(database.getHandle()));
    // A writer that held the file for long only puts the fold off.
    const bool busy = PrimaryCode(error) == SQLITE_BUSY;
    if (!busy && !std::exchange(failureLogged, true)) {
      Log("Cannot fold the log into " + file.string() + ": " + error.what());
    }
  }
  return done;
}

}  // namespace baize
