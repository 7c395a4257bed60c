// Folds the preferences store's log into its file, on a connection and a thread of its own: when the log is long, in
// every pause of the commits, and at once when a commit found no room, since a log begun anew takes no more of the
// disk. After a whole fold it begins the log anew itself, since the commit that does so waits for a sync of the disk.
// It also checks the file once, unless the start did, and marks it for the next start when it is damaged.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

namespace SQLite {  // NOLINT(readability-identifier-naming): the library's name
class Database;
}

namespace baize {

// Passed by each commit, and by the upkeep while it begins the log anew. The upkeep, once it asks, goes before the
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

  // On the main thread, after each commit, with the pages now in the log.
  void Committed(int frames);
  // On the main thread, when a commit failed for want of room: asks for a fold that begins the log anew, and waits
  // for it up to `patience`. True when it succeeded, so that the commit may be tried again.
  bool MakeRoom(std::chrono::milliseconds patience);
  void Stop();

  bool FoundSound() const { return sound; }
  // A commit found no room, and no fold has yet succeeded since; or the last fold failed for room. Until one succeeds
  // a commit would only take the room that the fold needs: the log is not begun anew before it is wholly folded.
  bool WantsRoom() const { return wantsRoom; }

 private:
  // How much of the disk the log may take before it is folded, from the room left on it.
  void MeasureRoom();
  int FoldFrames();
  uint64_t CommitsSoFar();
  void Work();
  bool Check(SQLite::Database& database);
  // The pages folded, which are those at the start of the log.
  int Fold(SQLite::Database& database, bool beginAnew);

  const std::filesystem::path file;
  const bool check;
  CommitGate& gate;
  std::atomic<bool> sound = false;
  std::atomic<bool> wantsRoom = false;
  bool failureLogged = false;

  std::mutex mutex;
  std::condition_variable changed;
  std::condition_variable answered;
  bool stopping = false;
  bool due = false;
  bool roomWanted = false;
  uint64_t roomRequests = 0;
  uint64_t roomAnswered = 0;
  uint64_t commits = 0;
  uint64_t foldedAfter = 0;
  int folded = 0;
  // The length of log, in pages, that is due to be folded.
  int foldFrames;
  // The worker's own.
  bool littleRoom = false;

  std::thread worker;
};

}  // namespace baize
