// The version of a store's tables, kept in the file's own `PRAGMA user_version`, and the steps that bring an older file
// up to date. A file made before versions were kept says 0, and step 0 makes the first version's tables where they are
// missing, so that such a file becomes version 1 with nothing lost.
#pragma once

#include <filesystem>
#include <span>

namespace SQLite {  // NOLINT(readability-identifier-naming): the library's name
class Database;
}

namespace baize {

enum class SchemaAge { CURRENT, MIGRATED, LATER };

// Step i takes a file from version i to i + 1; the last version is the number of steps. All steps that a file needs run
// in one transaction with the new version number, so that a kill leaves it wholly at the old version or at the new.
// A file of a later version than the steps know is left as it is: its tables only ever gained columns and tables that
// this build does not read, and lowering its number would make the later build run its steps a second time.
// The log says so, naming `file`. Whatever its version says, a table that is missing is made from `tables`, today's
// tables each as CREATE TABLE IF NOT EXISTS, which take no lock and write nothing where the tables are there.
// Throws what SQLite throws.
SchemaAge Migrate(SQLite::Database& database, std::span<const char* const> steps, const char* tables,
                  const std::filesystem::path& file);

int SchemaVersion(SQLite::Database& database);

}  // namespace baize
