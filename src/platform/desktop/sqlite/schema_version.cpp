/*
 * Runs the steps that a file's version number says it still lacks, then makes whichever tables are
 * absent, and tells the caller which of the three cases it met.
 */
#include "platform/desktop/sqlite/schema_version.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>

#include "platform/desktop/sqlite/sql.h"
#include "platform/log.h"

namespace baize {

int SchemaVersion(SQLite::Database& database) { return database.execAndGet("PRAGMA user_version").getInt(); }

SchemaAge Migrate(SQLite::Database& database, std::span<const char* const> steps, const char* tables,
                  const std::filesystem::path& file) {
  const auto last = static_cast<int>(steps.size());
  // Read first without the write lock, which most opens then never take.
  const int found = SchemaVersion(database);
  if (found >= last) {
    database.exec(tables);
    if (found == last) return SchemaAge::CURRENT;
    Log(file.string() + " was written by a later version of the program (its version " + std::to_string(found) +
        "); it is used as it is, and keeps its version");
    return SchemaAge::LATER;
  }
  WriteTransaction transaction(database);
  // Another connection may have migrated the file between the first read and the lock, so only
  // this second read decides. With three steps and version 1, steps[1] and steps[2] run and the
  // file then says 3; with version 3, none runs.
  const int version = SchemaVersion(database);
  if (version < last) {
    for (int step = version; step < last; ++step) database.exec(steps[static_cast<size_t>(step)]);
    database.exec("PRAGMA user_version = " + std::to_string(last));
  }
  database.exec(tables);
  transaction.commit();
  if (version == last) return SchemaAge::CURRENT;
  return version > last ? SchemaAge::LATER : SchemaAge::MIGRATED;
}

}  // namespace baize
