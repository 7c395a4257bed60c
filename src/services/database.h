// The players' cloud documents, one for each user. Operations take turns through a ticket queue, so that the read and
// the write of one save have nothing between them.
#pragma once

#include <list>
#include <string_view>

#include "platform/online/document_database.h"
#include "platform/step.h"

namespace baize {

class Database {
 public:
  using Value = DocumentDatabase::Value;
  using Fields = DocumentDatabase::Fields;

  explicit Database(DocumentDatabase* documents) : documents(documents) {}

  // Answers the default when the document or the field is missing, and none on failure.
  void GetUserProperty(const std::string& userId, std::string_view key, const Value& defaultValue,
                       const std::function<void(const std::optional<Value>&)>& done);
  // Sets these fields and keeps the others. A failure is reported nowhere.
  void SaveUser(const std::string& userId, Fields newUserData);

 private:
  // Gets no fields when the turn never came or the read failed. It must count itself complete.
  using Operation = std::function<void(std::optional<Fields>)>;

  void AddToQueue(const std::string& userId, Operation operation);
  Step ReadInTurn(int ticket, std::string userId, Operation operation);

  DocumentDatabase* documents;
  int totalQueued = 0;
  int totalComplete = 0;
  std::list<Step> waiting;
};

}  // namespace baize
