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
    ++totalComplete;
    if (!fields) return done(std::nullopt);
    const auto field = fields->find(key);
    done(field == fields->end() ? defaultValue : field->second);
  });
}

void Database::SaveUser(const std::string& userId, Fields newUserData) {
  if (documents == nullptr || userId.empty() || newUserData.empty()) return;
  AddToQueue(userId, [this, userId, newUserData](std::optional<Fields> fields) {
    const auto write = [&] {
      for (const auto& [name, value] : newUserData) (*fields)[name] = value;
      documents->Write(UserPath(userId), *fields, [this](bool /*written*/) { ++totalComplete; });
    };
    if (!fields || !Guarded(write)) ++totalComplete;
  });
}

void Database::AddToQueue(const std::string& userId, Operation operation) {
  waiting.remove_if([](const Step& step) { return !step.IsRunning(); });
  waiting.push_back(ReadInTurn(totalQueued++, userId, std::move(operation)));
}

Step Database::ReadInTurn(int ticket, std::string userId, Operation operation) {
  Millis waited{0};
  while (totalComplete < ticket && waited < QUEUE_LIMIT) {
    co_await Wait(POLL_TIME);
    waited += POLL_TIME;
  }
  const bool failedToQueue = waited >= QUEUE_LIMIT;
  if (failedToQueue || !Guarded([&] { documents->Read(UserPath(userId), operation); })) operation(std::nullopt);
}

}  // namespace baize
