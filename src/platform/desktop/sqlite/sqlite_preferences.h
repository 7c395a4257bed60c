// The preferences in an SQLite file, with the table preferences(key TEXT PRIMARY KEY, value). Values are read on
// demand. A commit only appends to the file's WAL; a thread of its own checkpoints the WAL into the file, so that no
// commit waits for the disk.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/preferences.h"

namespace baize {

class CommitGate;
class PreferencesUpkeep;

class SqlitePreferences final : public Preferences {
 public:
  // A file that was not closed cleanly is checked first. A damaged file is set aside (see store_damage.h), with its
  // WAL, and a new one begun with whatever could still be read from it; so is one that a run before found damaged but
  // did not live to set aside, and what a run before could not carry over is carried over now. A file of an earlier
  // version is brought up to date. Otherwise nothing is written until the first change. Throws when no file can be
  // opened for writing.
  explicit SqlitePreferences(const std::filesystem::path& file);
  ~SqlitePreferences() override;

  // From now on the WAL is checkpointed into the file in the background; the file is checked there first, unless the
  // start did. Until this is called only the close checkpoints the WAL.
  void BeginUpkeep();

 private:
  struct Connection;

  void Open(bool check);
  Value Read(std::string_view key) override;
  bool Write(Values& changes) override;
  // False when it failed for space, and then nothing has been changed; throws on other failures. The values still to
  // be carried over go with it, and the damage mark goes once they are in.
  bool Commit(const Values& changes);
  // Every damage that the store meets, whoever met it, comes here: the file is marked, its WAL kept, and it is set
  // aside at once, its values carried over into a new file. Where that cannot be done, the mark tells the next start.
  void MeetDamage(const std::string& why);
  // Marks the file in place and keeps its WAL, never to be checkpointed into it.
  void Mark(const std::string& why);
  // What the upkeep met, once the main thread can act on it.
  void TakeUpkeepsDamage();
  // Closes the file, sets it aside and begins a new one with what can still be read from it.
  void SetAside(const std::string& why);
  // What the copies hold, oldest first, into the values still to be carried over.
  void Gather(const std::vector<std::filesystem::path>& asides);
  // From the copies that the mark names, into a store that has nothing yet; a store that has something had them.
  void CarryOver(const std::vector<std::filesystem::path>& asides);
  // Says how it went.
  std::string CommitCarried();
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
  // What was read from the copies set aside, until it is committed: read as the store's own meanwhile.
  Values carried;
  bool carrying = false;
  // The file in place met damage, and the setting aside failed: its WAL is kept and the next start sets it aside.
  bool damaged = false;
  bool upkeepWanted = false;
  int setAsides = 0;
  bool checked = false;
  bool lastWriteFailed = false;
  bool readFailureLogged = false;
};

}  // namespace baize
