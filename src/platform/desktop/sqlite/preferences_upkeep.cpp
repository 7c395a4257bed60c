#include "platform/desktop/sqlite/preferences_upkeep.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "platform/desktop/files/private_folder.h"
#include "platform/desktop/sqlite/gathered_wal.h"
#include "platform/desktop/sqlite/held_store.h"
#include "platform/desktop/sqlite/preferences_repair.h"
#include "platform/log.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

constexpr int BUSY_TIMEOUT_MS = 250;
// A WAL this long, in pages, is due to be checkpointed.
constexpr int CHECKPOINT_FRAMES = 500;
// While commits follow each other without a pause the WAL is never restarted, however wholly it is checkpointed: the
// next commit comes first, and the WAL grows on. Once it is this long, the next checkpoint ends holding the commits
// back until it has checkpointed the last of the WAL and restarted it.
constexpr int LONGEST_WAL_FRAMES = 1500;
// On a disk with less room than this, the WAL is checkpointed once it takes a quarter of the room left, then
// restarted, holding the commits back if need be, and cut back to nothing: a long WAL would take the room that
// checkpointing it needs.
constexpr uint64_t LITTLE_ROOM = uint64_t{32} << 20;
constexpr int FEWEST_CHECKPOINT_FRAMES = 4;
// A pause in the commits this long is one in which the WAL is checkpointed.
constexpr std::chrono::milliseconds IDLE_TIME{1000};
constexpr std::chrono::milliseconds BUSY_RETRY_TIME{20};
// After a failure other than a lock, the check is tried again after this long, then twice as long each time.
constexpr std::chrono::milliseconds FIRST_RETRY_TIME{250};
constexpr std::chrono::milliseconds LONGEST_RETRY_TIME{60'000};

// A write that finds the WAL wholly checkpointed restarts it from its beginning and syncs its new header. A change of
// nothing, the file's own version number set to itself, does it here instead of in the next move.
void RestartWal(SQLite::Database& database, bool cutBack) {
  // The file of a restarted WAL is cut back to this many bytes; below zero, it keeps its length to be written over.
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
    : file(std::move(file)), check(check), gate(gate), checkpointFrames(CHECKPOINT_FRAMES), worker([this] {
        Work();
      }) {}

void PreferencesUpkeep::Committed(int frames) {
  const std::lock_guard lock(mutex);
  ++commits;
  if (frames < checkpointed) checkpointed = 0;
  if (!due && frames - checkpointed >= checkpointFrames) {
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
  // A frame of the WAL is a page and its header.
  constexpr uint64_t FRAME = 4096 + 24;
  const std::lock_guard lock(mutex);
  checkpointFrames =
      littleRoom ? std::max(static_cast<int>(room / 4 / FRAME), FEWEST_CHECKPOINT_FRAMES) : CHECKPOINT_FRAMES;
}

int PreferencesUpkeep::CheckpointFrames() {
  const std::lock_guard lock(mutex);
  return checkpointFrames;
}

uint64_t PreferencesUpkeep::CommitsSoFar() {
  const std::lock_guard lock(mutex);
  return commits;
}

std::string PreferencesUpkeep::Damage() {
  const std::lock_guard lock(mutex);
  return damage;
}

void PreferencesUpkeep::Met(const std::string& what) {
  {
    const std::lock_guard lock(mutex);
    damage = what;
  }
  damaged = true;
}

bool PreferencesUpkeep::Wait(std::chrono::milliseconds time) {
  std::unique_lock lock(mutex);
  return !changed.wait_for(lock, time, [this] { return stopping; });
}

bool PreferencesUpkeep::Begin(std::optional<SQLite::Database>& database) {
  for (std::chrono::milliseconds retry = FIRST_RETRY_TIME;;) {
    try {
      if (!database) {
        database.emplace(StorePath(file), SQLite::OPEN_READWRITE | STORE_OPEN_FLAGS, BUSY_TIMEOUT_MS, GatheredWalVfs());
        // The store's own connection decides what its close does with the WAL.
        sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        database->exec("PRAGMA synchronous = NORMAL");
      }
      if (check && !IsSound(*database)) {
        Met("it fails the integrity check");
        return false;
      }
      // The check has read every page once; the checkpoints need none of them kept.
      database->exec("PRAGMA shrink_memory");
      failureLogged = false;
      return true;
    } catch (const SQLite::Exception& error) {
      if (IsDamage(error)) {
        Met(error.what());
        return false;
      }
      // The first commit of a new file takes it whole for a moment.
      const bool busy = PrimaryCode(error) == SQLITE_BUSY;
      if (!busy && !std::exchange(failureLogged, true)) {
        Log("Cannot check " + file.string() + ", and tries again: " + error.what());
      }
      if (!busy) database.reset();
      if (!Wait(busy ? BUSY_RETRY_TIME : retry)) return false;
      if (!busy) retry = std::min(retry * 2, LONGEST_RETRY_TIME);
    }
  }
}

void PreferencesUpkeep::Work() {
  std::optional<SQLite::Database> database;
  if (!Begin(database)) return;
  sound = true;
  MeasureRoom();
  Checkpoint(*database, false);
  std::unique_lock lock(mutex);
  while (!stopping && !damaged) {
    const uint64_t seen = commits;
    const bool woken = changed.wait_for(lock, IDLE_TIME, [this] { return stopping || due; });
    if (stopping) break;
    const bool idle = !woken && commits == seen && commits != checkpointedAfter;
    if (!woken && !idle) continue;
    due = false;
    const bool restart = std::exchange(roomWanted, false);
    const uint64_t request = roomRequests;
    checkpointedAfter = commits;
    lock.unlock();
    const int done = Checkpoint(*database, restart);
    MeasureRoom();
    lock.lock();
    checkpointed = std::max(done, 0);
    roomAnswered = request;
    answered.notify_all();
  }
}

int PreferencesUpkeep::Checkpoint(SQLite::Database& database, bool restart) {
  int wal = -1;
  int done = -1;
  try {
    const auto checkpointPassively = [&] {
      return sqlite3_wal_checkpoint_v2(database.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &wal, &done);
    };
    const uint64_t before = CommitsSoFar();
    int result = checkpointPassively();
    if (result == SQLITE_OK && wal < 0) {
      // A connection learns that the file has gone over to a WAL only when it next reads it.
      database.execAndGet("PRAGMA schema_version");
      result = checkpointPassively();
    }
    // Busy only puts the checkpoint off: it has made no room.
    if (result == SQLITE_BUSY) return done;
    if (result != SQLITE_OK) throw SQLite::Exception(database.getHandle(), result);
    // A commit since the checkpoint began has made the WAL longer, and it cannot be restarted before that is
    // checkpointed too. A disk too small for a long WAL never lets it grow that long: there, a commit that found no
    // room asks for it.
    if (restart || wal >= (littleRoom ? CheckpointFrames() : LONGEST_WAL_FRAMES) ||
        (wal >= 0 && done == wal && CommitsSoFar() == before)) {
      const CommitGate::Passage passage(gate, CommitGate::Who::UPKEEP);
      result = checkpointPassively();
      if (result != SQLITE_OK && result != SQLITE_BUSY) throw SQLite::Exception(database.getHandle(), result);
      // Only a WAL restarted makes room; one checkpointed in part, past a reader, makes none.
      if (result == SQLITE_OK && done == wal) {
        RestartWal(database, littleRoom);
        wantsRoom = false;
      }
    }
    failureLogged = false;
  } catch (const SQLite::Exception& error) {
    if (IsDamage(error)) {
      Met(error.what());
      return done;
    }
    wantsRoom = wantsRoom || IsFull(error, sqlite3_system_errno(database.getHandle()));
    // A writer that held the file for long only puts the checkpoint off.
    const bool busy = PrimaryCode(error) == SQLITE_BUSY;
    if (!busy && !std::exchange(failureLogged, true)) {
      Log("Cannot checkpoint the WAL of " + file.string() + ": " + error.what());
    }
  }
  return done;
}

}  // namespace baize
