// Checkpoints the preferences store's WAL into its file, on a connection and a thread of its own: when the WAL is long,
// in every pause of the commits, and at once when a commit found no room, since a WAL restarted from its beginning
// takes no more of the disk. After a whole checkpoint it restarts the WAL itself, since the commit that would do so
// waits for a sync of the disk. It also checks the file once, unless the start did. Damage that it meets, in the check
// or in a checkpoint, it tells the store of and checkpoints no more; any other failure it tries again, waiting longer
// each time.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace SQLite {  // NOLINT(readability-identifier-naming): the library's name
class Database;
}

namespace baize {

// Passed by each commit, and by the upkeep while it restarts the WAL. The upkeep, once it asks, goes before the
// next commit: the commits of a quick run of moves would otherwise pass again and again before the upkeep woke.
class CommitGate {
 public:
  enum class Who { COMMIT, UPKEEP };

  // Holds the gate while it lives.
  class Passage {
   public:
    Passage(CommitGate& gate, Who who) : gate(gate) { gate.Enter(who); }
    Passage(const Passage&) = delete;
    Passage& operator=(const Passage&) = delete;
    ~Passage() { gate.Leave(); }

   private:
    CommitGate& gate;
  };

 private:
  void Enter(Who who);
  void Leave();

  std::mutex mutex;
  std::condition_variable open;
  bool taken = false;
  bool upkeepWaiting = false;
};

class PreferencesUpkeep {
 public:
  PreferencesUpkeep(std::filesystem::path file, bool check, CommitGate& gate);
  PreferencesUpkeep(const PreferencesUpkeep&) = delete;
  PreferencesUpkeep& operator=(const PreferencesUpkeep&) = delete;
  ~PreferencesUpkeep() { Stop(); }

  // On the main thread, after each commit, with the pages now in the WAL.
  void Committed(int frames);
  // On the main thread, when a commit failed for want of room: asks for a checkpoint that restarts the WAL, and waits
  // for it up to `patience`. True when the WAL was restarted, so that the commit may be tried again.
  bool MakeRoom(std::chrono::milliseconds patience);
  void Stop();

  bool FoundSound() const { return sound; }
  // What the damage that the check or a checkpoint met was, once there was one; empty until then.
  std::string Damage();
  bool FoundDamage() const { return damaged; }
  // A commit found no room, and the WAL has not been restarted since; or the last checkpoint failed for room. Until it
  // is, a commit would only take the room that the checkpoint needs: the WAL is not restarted before it is wholly
  // checkpointed.
  bool WantsRoom() const { return wantsRoom; }

 private:
  // How much of the disk the WAL may take before it is checkpointed, from the room left on it.
  void MeasureRoom();
  int CheckpointFrames();
  uint64_t CommitsSoFar();
  void Work();
  // Opens the connection and checks the file, until it has done so, or it is stopped, or the file is damaged.
  bool Begin(std::optional<SQLite::Database>& database);
  void Met(const std::string& damage);
  // Waits, unless it is stopped first; false when it is.
  bool Wait(std::chrono::milliseconds time);
  // The pages checkpointed, which are those at the start of the WAL.
  int Checkpoint(SQLite::Database& database, bool restart);

  const std::filesystem::path file;
  const bool check;
  CommitGate& gate;
  std::atomic<bool> sound = false;
  std::atomic<bool> damaged = false;
  std::atomic<bool> wantsRoom = false;
  bool failureLogged = false;
  std::string damage;

  std::mutex mutex;
  std::condition_variable changed;
  std::condition_variable answered;
  bool stopping = false;
  bool due = false;
  bool roomWanted = false;
  uint64_t roomRequests = 0;
  uint64_t roomAnswered = 0;
  uint64_t commits = 0;
  uint64_t checkpointedAfter = 0;
  int checkpointed = 0;
  // The length of WAL, in pages, that is due to be checkpointed.
  int checkpointFrames;
  // The worker's own.
  bool littleRoom = false;

  std::thread worker;
};

}  // namespace baize
