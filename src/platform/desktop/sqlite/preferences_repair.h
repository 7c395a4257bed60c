// How the preferences store tells a damaged file or a full disk, marks one that it finds damaged while it runs so that
// the next start sets it aside, and carries over into the new file whatever can still be read from the old.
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

// A mark that outlives the file's log: another program that opens the file folds the log and removes it, and a log is
// all that otherwise tells the next start to check. The mark is a small file of the store's own beside it, on the disk
// before this returns. False when it could not be made.
bool MarkDamaged(const std::filesystem::path& file, const std::string& why);
bool IsMarkedDamaged(const std::filesystem::path& file);
void ClearDamageMark(const std::filesystem::path& file);

// Moves the file and the log and index that SQLite keeps beside it to the first free name of file.damaged,
// file.damaged2, ... and answers that name.
std::filesystem::path MoveAside(const std::filesystem::path& file);

// Every row of the table of preferences that can still be read from a file set aside and the WAL beside it, read page
// by page as the file format lays them out (see page_salvage.h), so that a damaged page costs only the rows on it.
Preferences::Values Salvage(const std::filesystem::path& aside);

}  // namespace baize
