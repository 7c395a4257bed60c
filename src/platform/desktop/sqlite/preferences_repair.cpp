#include "platform/desktop/sqlite/preferences_repair.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/desktop/sqlite/page_salvage.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

fs::path MarkOf(const fs::path& file) { return file.string() + "-damaged"; }

bool SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = fsync(descriptor) == 0;
  close(descriptor);
  return synced;
}

}  // namespace

int PrimaryCode(const SQLite::Exception& error) { return error.getErrorCode() & 0xff; }

bool IsDamage(const SQLite::Exception& error) {
  const int code = PrimaryCode(error);
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool IsFull(const SQLite::Exception& error, int systemError) {
  const int code = PrimaryCode(error);
  return code == SQLITE_FULL || (code == SQLITE_IOERR && systemError == ENOSPC);
}

bool IsSound(SQLite::Database& database) { return database.execAndGet("PRAGMA quick_check(1)").getString() == "ok"; }

bool MarkDamaged(const fs::path& file, const std::string& why) {
  const fs::path mark = MarkOf(file);
  // A link or anything else in its place is not ours to write through.
  const int descriptor = open(mark.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (descriptor < 0) return false;
  const std::string text = why + "\n";
  bool written = write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  written = fsync(descriptor) == 0 && written;
  close(descriptor);
  return SyncFolder(file.parent_path()) && written;
}

bool IsMarkedDamaged(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(fs::symlink_status(MarkOf(file), error));
}

void ClearDamageMark(const fs::path& file) {
  if (!IsMarkedDamaged(file)) return;
  std::error_code error;
  fs::remove(MarkOf(file), error);
  SyncFolder(file.parent_path());
}

fs::path MoveAside(const fs::path& file) {
  std::string aside = file.string() + ".damaged";
  for (int number = 2; fs::exists(aside); ++number) aside = file.string() + ".damaged" + std::to_string(number);
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
  return aside;
}

Preferences::Values Salvage(const fs::path& aside) { return SalvagePages(aside); }

}  // namespace baize
