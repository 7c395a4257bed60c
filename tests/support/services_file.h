// A look into services.db from outside, as another installation or the sqlite3 tool would take.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>
#include <vector>

#include "platform/desktop/sqlite/embedded_services.h"

namespace baize {

inline SQLite::Database OpenServicesFile(const std::filesystem::path& folder) {
  constexpr int BUSY_TIMEOUT_MS = 5000;
  return {(folder / EmbeddedServices::FILE_NAME).string(), SQLite::OPEN_READWRITE, BUSY_TIMEOUT_MS};
}

// Each row as its columns joined by '|'.
inline std::vector<std::string> QueryServices(const std::filesystem::path& folder, const std::string& sql) {
  const SQLite::Database database = OpenServicesFile(folder);
  SQLite::Statement statement(database, sql);
  std::vector<std::string> rows;
  while (statement.executeStep()) {
    std::string& row = rows.emplace_back(statement.getColumn(0).getString());
    for (int i = 1; i < statement.getColumnCount(); ++i) row += "|" + statement.getColumn(i).getString();
  }
  return rows;
}

}  // namespace baize
