// Statements whose values are always bound, never spliced into the text.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

namespace baize {

class Sql : public SQLite::Statement {
 public:
  template <typename... Values>
  Sql(const SQLite::Database& database, const char* text, const Values&... values) : Statement(database, text) {
    [[maybe_unused]] int index = 0;
    (bind(++index, values), ...);
  }
};

// Takes the write lock at once, so that nothing it has read can change before it commits.
class WriteTransaction : public SQLite::Transaction {
 public:
  explicit WriteTransaction(SQLite::Database& database)
      : Transaction(database, SQLite::TransactionBehavior::IMMEDIATE) {}
};

}  // namespace baize
