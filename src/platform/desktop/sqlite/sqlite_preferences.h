// The preferences in an SQLite file, with the table preferences(key TEXT PRIMARY KEY, value). Values are read on
// demand. A commit only appends to the file's log; a thread of its own folds the log into the file, so that no commit
// waits for the disk.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/preferences.h"

namespace baize {

class CommitGate;
class PreferencesUpkeep;

class SqlitePreferences final : public Preferences {
 public:
  // A file that SQLite cannot read is moved aside and a new one begun with whatever could still be read from it; a
  // file that was not closed cleanly, or that was found damaged while it was open, is checked first. A file of an
  // earlier version is brought up to date. Otherwise nothing is written until the first change. Throws when no file
  // can be opened for writing.
  explicit SqlitePreferences(const std::filesystem::path& file);
  ~SqlitePreferences() override;

  // From now on the log is folded into the file in the background; the file is checked there first, unless the start
  // did. Until this is called only the close folds the log.
  void BeginUpkeep();

 private:
  struct Connection;

  void Open(bool check);
  Value Read(std::string_view key) override;
  bool Write(Values& changes) override;
  // False when it failed for space, and then nothing has been changed; throws on other failures.
  bool Commit(const Values& changes);
  // The room that a cache must leave free on the disk, and whether there is that much.
  bool HasRoomForCache() const;
  void DropCache();

  const std::filesystem::path file;
  std::unique_ptr<Connection> connection;
  std::unique_ptr<CommitGate> gate;
  std::unique_ptr<PreferencesUpkeep> upkeep;
  // What the last commit wrote, read back without the file: a move reads the group of positions that the move before
  // it wrote.
  Values lastCommitted;
  bool checked = false;
  bool lastWriteFailed = false;
  bool readFailureLogged = false;
};

}  // namespace baize
