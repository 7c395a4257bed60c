// services.db and the one thread that works on it, so that neither a lock nor a password hash ever holds up a frame.
// Jobs run in the order in which they were given. A file that cannot be used makes them fail, and is left as it is; one
// that is damaged is marked (see store_damage.h) and not opened again while the mark is there, so that its WAL is
// never checkpointed into it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>

#include "platform/clock.h"

namespace SQLite {  // NOLINT(readability-identifier-naming): the library's name
class Database;
}

namespace baize {

class ServicesDb {
 public:
  using Job = std::function<void(SQLite::Database&)>;

  // `wake` is called, on any thread, when there is work for DeliverAnswers. A job waits for a lock for `patience`.
  ServicesDb(std::filesystem::path file, std::function<void()> wake, Millis patience);
  // Finishes the jobs that were given, but waits for no lock and delivers no answer.
  ~ServicesDb();

  // A job is run again while the file is locked, so it must write in one statement or one transaction.
  void Run(Job job, std::function<void(bool succeeded)> done = {});

  // `done` gets what the query returned, or none when it failed.
  template <typename Query, typename Done>
  void Ask(Query query, Done done) {
    const auto result = std::make_shared<std::optional<std::invoke_result_t<Query, SQLite::Database&>>>();
    Run([query, result](SQLite::Database& database) { result->emplace(query(database)); },
        [done, result](bool /*succeeded*/) { done(*result); });
  }

  // An answer that needs no job, and so waits for none.
  void AnswerLater(std::function<void()> answer);
  // On the caller's thread and a connection of its own: for a process that is about to die.
  void RunNow(const Job& job) const;

  // On the main thread. False when there were none.
  bool DeliverAnswers();
  void WaitUntilIdle();

 private:
  struct Task {
    Job job;
    std::function<void(bool)> done;
  };

  void Work();
  bool Attempt(const Job& job);
  void MeetDamage(const std::string& why);

  const std::filesystem::path file;
  const std::function<void()> wake;
  const Millis patience;

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Task> tasks;  // the first is the one that runs
  std::deque<std::function<void()>> answers;
  std::atomic<bool> stopping = false;

  // The worker's own.
  std::unique_ptr<SQLite::Database> connection;
  bool failureLogged = false;
  std::thread worker;
};

}  // namespace baize
