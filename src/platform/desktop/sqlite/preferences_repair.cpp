/*
 * Sorts SQLite errors by their primary code and passes salvage on to the page reader.
 */
#include "platform/desktop/sqlite/preferences_repair.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cerrno>

#include "platform/desktop/sqlite/page_salvage.h"

namespace baize {

// The low byte is the primary code: SQLITE_IOERR_WRITE, 778, gives 10, SQLITE_IOERR.
int PrimaryCode(const SQLite::Exception& error) { return error.getErrorCode() & 0xff; }

bool IsDamage(const SQLite::Exception& error) {
  const int code = PrimaryCode(error);
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool IsFull(const SQLite::Exception& error, int systemError) {
  const int code = PrimaryCode(error);
  return code == SQLITE_FULL || (code == SQLITE_IOERR && systemError == ENOSPC);
}

// The 1 ends the check at the first problem found; a sound database yields the single row "ok".
bool IsSound(SQLite::Database& database) { return database.execAndGet("PRAGMA quick_check(1)").getString() == "ok"; }

Preferences::Values Salvage(const std::filesystem::path& aside) { return SalvagePages(aside); }

}  // namespace baize
