// How the preferences store tells a damaged file or a full disk, and reads whatever can still be read from a damaged
// file that was set aside (see store_damage.h), to carry it over into the new one.
#pragma once

#include <filesystem>

#include "platform/preferences.h"

namespace SQLite {  // NOLINT(readability-identifier-naming): the library's name
class Database;
class Exception;
}  // namespace SQLite

namespace baize {

// The result code without the detail that extended codes add.
int PrimaryCode(const SQLite::Exception& error);
// A lock, a missing right or a full disk says nothing about what the file holds.
bool IsDamage(const SQLite::Exception& error);
// SQLite says that the disk is full, or passes on the system's word for it.
bool IsFull(const SQLite::Exception& error, int systemError);
bool IsSound(SQLite::Database& database);

// Every row of the table of preferences that can still be read from a file set aside and the WAL beside it, read page
// by page as the file format lays them out (see page_salvage.h), so that a damaged page costs only the rows on it.
Preferences::Values Salvage(const std::filesystem::path& aside);

}  // namespace baize
