/*
 * Runs operations on user documents one after another. AddToQueue gives each a ticket, and
 * ReadInTurn polls until enough earlier operations have completed, reads the document and hands it
 * to the operation. The operation raises totalComplete when it ends, and that lets the next ticket
 * go.
 */
#include "services/database.h"

#include "services/guarded.h"

namespace baize {
namespace {

constexpr Millis POLL_TIME{50};
constexpr Millis QUEUE_LIMIT{5000};

DocumentDatabase::Path UserPath(const std::string& userId) { return {.group = "users", .id = userId}; }

}  // namespace

void Database::GetUserProperty(const std::string& userId, std::string_view key, const Value& defaultValue,
                               const std::function<void(const std::optional<Value>&)>& done) {
  if (documents == nullptr || userId.empty() || key.empty()) return done(std::nullopt);
  AddToQueue(userId, [this, key = std::string(key), defaultValue, done](std::optional<Fields> fields) {
    // Counted before `done` runs, so that an operation queued from within `done` need not wait for
    // this one.
    ++totalComplete;
    if (!fields) return done(std::nullopt);
    const auto field = fields->find(key);
    done(field == fields->end() ? defaultValue : field->second);
  });
}

void Database::SaveUser(const std::string& userId, Fields newUserData) {
  if (newUserData.empty()) return;
  UpdateUser(userId, [newUserData](const Fields& /*document*/) { return newUserData; }, {});
}

void Database::UpdateUser(const std::string& userId, Change change, std::function<void(bool)> done) {
  if (documents == nullptr || userId.empty()) {
    if (done) done(false);
    return;
  }
  AddToQueue(userId, Updating(userId, change, done, 1));
}

Database::Operation Database::Updating(const std::string& userId, const Change& change,
                                       const std::function<void(bool)>& done, int round) {
  // The answers may come after the caller has returned, so the operation holds copies of all its
  // arguments.
  return [this, userId, change, done, round](std::optional<Fields> read) {
    const auto finish = [this, done](bool succeeded) {
      ++totalComplete;
      if (done) done(succeeded);
    };
    if (!read) return finish(false);
    const std::optional<Fields> fields = change(*read);
    if (!fields) return finish(true);
    // Starting from the document as read keeps the fields that the change leaves out: {a: 1, b: 2}
    // changed by {b: 3} is written as {a: 1, b: 3}.
    Fields document = *read;
    for (const auto& [name, value] : *fields) document[name] = value;
    const auto written = [this, userId, change, done, round, finish](WriteOutcome outcome) {
      if (!WriteAgain(outcome, round)) return finish(outcome == WriteOutcome::WRITTEN);
      // Reads directly, not through the queue: this operation has not counted itself complete, so
      // a new ticket would wait behind its own.
      const Operation again = Updating(userId, change, done, round + 1);
      if (!Guarded([&] { documents->Read(UserPath(userId), again); })) finish(false);
    };
    if (!Guarded([&] { documents->Write(UserPath(userId), *read, document, written); })) finish(false);
  };
}

void Database::AddToQueue(const std::string& userId, Operation operation) {
  // Ended steps keep their coroutine frames until they are dropped here.
  waiting.remove_if([](const Step& step) { return !step.IsRunning(); });
  waiting.push_back(ReadInTurn(totalQueued++, userId, std::move(operation)));
}

Step Database::ReadInTurn(int ticket, std::string userId, Operation operation) {
  Millis waited{0};
  // Tickets count from 0, so ticket 2 goes on once two operations have completed, and ticket 0
  // never waits.
  while (totalComplete < ticket && waited < QUEUE_LIMIT) {
    co_await Wait(POLL_TIME);
    waited += POLL_TIME;
  }
  const bool failedToQueue = waited >= QUEUE_LIMIT;
  // The operation is called even when its turn never came, after 100 polls of 50 ms, because it
  // must still count itself complete.
  if (failedToQueue || !Guarded([&] { documents->Read(UserPath(userId), operation); })) operation(std::nullopt);
}

}  // namespace baize
