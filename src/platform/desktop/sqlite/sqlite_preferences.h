// The preferences in an SQLite file, with the table preferences(key, value). Values are read on demand.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/preferences.h"

namespace baize {

class SqlitePreferences final : public Preferences {
 public:
  // A file that SQLite cannot read is moved aside and a new one begun. Throws when no file can be opened for writing.
  explicit SqlitePreferences(const std::filesystem::path& file);
  ~SqlitePreferences() override;

 private:
  struct Connection;

  Value Read(std::string_view key) override;
  bool Write(const Values& changes) override;

  std::unique_ptr<Connection> connection;
  bool lastWriteFailed = false;
};

}  // namespace baize
