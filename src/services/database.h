// The players' cloud documents, one for each user. Operations take turns through a ticket queue, so that the read and
// the write of one save have nothing between them here; and a write goes through only while the document holds what
// was read, so that another installation's write in between is read and built on, not lost.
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

  // Gives `change` the document as it is now, and sets the fields that it answers, unless it answers none. When
  // someone writes the document in between, `change` is given the new one and asked again. `done` tells whether it
  // went well: nothing to write counts as well.
  using Change = std::function<std::optional<Fields>(const Fields& document)>;
  void UpdateUser(const std::string& userId, Change change, std::function<void(bool succeeded)> done);

 private:
  // Gets no fields when the turn never came or the read failed. It must count itself complete.
  using Operation = std::function<void(std::optional<Fields>)>;

  void AddToQueue(const std::string& userId, Operation operation);
  Operation Updating(const std::string& userId, const Change& change, const std::function<void(bool)>& done, int round);
  Step ReadInTurn(int ticket, std::string userId, Operation operation);

  DocumentDatabase* documents;
  int totalQueued = 0;
  int totalComplete = 0;
  std::list<Step> waiting;
};

}  // namespace baize
