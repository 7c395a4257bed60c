#include "platform/desktop/sqlite/gathered_wal.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "platform/desktop/sqlite/held_store.h"

namespace baize {
namespace {

// A frame of the WAL is a header of this many bytes and then its page. The header of a commit's last frame holds, in
// its second word, the size of the database after the commit; any other frame holds zero there.
constexpr int FRAME_HEADER = 24;
constexpr int COMMIT_SIZE_AT = 4;
// The most that is written with one call, whether the commit is over or not: the system's own layer takes no more
// than 128 KiB at once.
constexpr size_t MOST_GATHERED = size_t{64} << 10;

struct Gathered {
  explicit Gathered(sqlite3_file* to) : to(to) {}

  // The WAL's file in the layer below.
  sqlite3_file* const to;
  std::vector<unsigned char> bytes;
  sqlite3_int64 start = 0;
  // The write that comes next is the page of a commit's last frame.
  bool lastPageNext = false;
};

struct File {
  sqlite3_file file;
  // The file of the layer below, of the size that layer asks for.
  sqlite3_file* real;
  // A WAL's own writes, gathered.
  Gathered* gathered;
  // For a WAL, its database; for a database, its WAL while that is open.
  File* partner;
};

// The system's own layer, or whichever was made the default since.
sqlite3_vfs* Below() { return sqlite3_vfs_find(nullptr); }

File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Of(file).real; }
const sqlite3_io_methods& Methods(sqlite3_file* file) { return *Real(file)->pMethods; }

int WriteOut(Gathered* wal) {
  if (wal == nullptr || wal->bytes.empty()) return SQLITE_OK;
  const int result =
      wal->to->pMethods->xWrite(wal->to, wal->bytes.data(), static_cast<int>(wal->bytes.size()), wal->start);
  wal->bytes.clear();
  wal->lastPageNext = false;
  return result;
}

bool IsLastFrameHeader(const unsigned char* bytes, int amount) {
  return amount == FRAME_HEADER &&
         std::any_of(bytes + COMMIT_SIZE_AT, bytes + COMMIT_SIZE_AT + 4, [](unsigned char byte) { return byte != 0; });
}

int Gather(Gathered& wal, const void* data, int amount, sqlite3_int64 offset) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  const auto size = static_cast<size_t>(amount);
  const sqlite3_int64 end = wal.start + static_cast<sqlite3_int64>(wal.bytes.size());
  const bool lastPage = std::exchange(wal.lastPageNext, false);
  try {
    if (!wal.bytes.empty() && offset >= wal.start && offset + amount <= end) {
      // A page of this commit written once more.
      std::memcpy(wal.bytes.data() + (offset - wal.start), bytes, size);
    } else {
      if (offset != end || wal.bytes.size() + size > MOST_GATHERED) {
        if (const int result = WriteOut(&wal); result != SQLITE_OK) return result;
      }
      if (size > MOST_GATHERED) return wal.to->pMethods->xWrite(wal.to, data, amount, offset);
      if (wal.bytes.empty()) wal.start = offset;
      wal.bytes.insert(wal.bytes.end(), bytes, bytes + amount);
    }
  } catch (const std::bad_alloc&) {
    wal.bytes.clear();
    return SQLITE_IOERR_NOMEM;
  }
  if (lastPage) return WriteOut(&wal);
  wal.lastPageNext = IsLastFrameHeader(bytes, amount);
  return SQLITE_OK;
}

// Each use of a WAL other than a write first writes out what is gathered, then goes to the layer below.
int Close(sqlite3_file* file) {
  File& self = Of(file);
  const int result = WriteOut(self.gathered);
  const int closed = Methods(file).xClose(self.real);
  sqlite3_free(self.real);
  if (self.partner != nullptr) self.partner->partner = nullptr;
  delete self.gathered;
  self.gathered = nullptr;
  self.partner = nullptr;
  return result != SQLITE_OK ? result : closed;
}

int ReadFile(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
  if (const int result = WriteOut(Of(file).gathered); result != SQLITE_OK) return result;
  return Methods(file).xRead(Real(file), data, amount, offset);
}

int WriteFile(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  if (Gathered* wal = Of(file).gathered) return Gather(*wal, data, amount, offset);
  return Methods(file).xWrite(Real(file), data, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (const int result = WriteOut(Of(file).gathered); result != SQLITE_OK) return result;
  return Methods(file).xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags) {
  if (const int result = WriteOut(Of(file).gathered); result != SQLITE_OK) return result;
  return Methods(file).xSync(Real(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  if (const int result = WriteOut(Of(file).gathered); result != SQLITE_OK) return result;
  return Methods(file).xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) { return Methods(file).xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Methods(file).xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* held) { return Methods(file).xCheckReservedLock(Real(file), held); }

int FileControl(sqlite3_file* file, int operation, void* argument) {
  if (const int result = WriteOut(Of(file).gathered); result != SQLITE_OK) return result;
  return Methods(file).xFileControl(Real(file), operation, argument);
}

int SectorSize(sqlite3_file* file) { return Methods(file).xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Methods(file).xDeviceCharacteristics(Real(file)); }

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  return Methods(file).xShmMap(Real(file), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return Methods(file).xShmLock(Real(file), offset, count, flags);
}

// A commit is made visible past a barrier on its database's shared memory. Its writes went out long before, with the
// commit's last page; this only makes sure of it.
void ShmBarrier(sqlite3_file* file) {
  if (const File* wal = Of(file).partner) WriteOut(wal->gathered);
  Methods(file).xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int remove) { return Methods(file).xShmUnmap(Real(file), remove); }

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
  if (const int result = WriteOut(Of(file).gathered); result != SQLITE_OK) return result;
  return Methods(file).xFetch(Real(file), offset, amount, pages);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
  return Methods(file).xUnfetch(Real(file), offset, pages);
}

const sqlite3_io_methods METHODS = {3,
                                    Close,
                                    ReadFile,
                                    WriteFile,
                                    Truncate,
                                    Sync,
                                    FileSize,
                                    Lock,
                                    Unlock,
                                    CheckReservedLock,
                                    FileControl,
                                    SectorSize,
                                    DeviceCharacteristics,
                                    ShmMap,
                                    ShmLock,
                                    ShmBarrier,
                                    ShmUnmap,
                                    Fetch,
                                    Unfetch};

int Open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* flagsOut) {
  File& self = Of(file);
  file->pMethods = nullptr;
  self.gathered = nullptr;
  self.partner = nullptr;
  sqlite3_vfs* below = Below();
  self.real = static_cast<sqlite3_file*>(sqlite3_malloc(below->szOsFile));
  if (self.real == nullptr) return SQLITE_NOMEM;
  std::memset(self.real, 0, static_cast<size_t>(below->szOsFile));
  const int result = below->xOpen(below, name, self.real, flags, flagsOut);
  if (result != SQLITE_OK || self.real->pMethods->iVersion < 3) {
    if (self.real->pMethods != nullptr) self.real->pMethods->xClose(self.real);
    sqlite3_free(self.real);
    return result != SQLITE_OK ? result : SQLITE_CANTOPEN;
  }
  if ((flags & SQLITE_OPEN_WAL) != 0) {
    sqlite3_file* database = sqlite3_database_file_object(name);
    if (database != nullptr && database->pMethods == &METHODS) {
      self.gathered = new (std::nothrow) Gathered(self.real);
      if (self.gathered != nullptr) {
        self.partner = &Of(database);
        self.partner->partner = &self;
      }
    }
  }
  file->pMethods = &METHODS;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs* /*vfs*/, const char* name, int syncDirectory) {
  return Below()->xDelete(Below(), name, syncDirectory);
}
int Access(sqlite3_vfs* /*vfs*/, const char* name, int flags, int* result) {
  return Below()->xAccess(Below(), name, flags, result);
}
int FullPathname(sqlite3_vfs* /*vfs*/, const char* name, int size, char* out) {
  return FullPathnameOfStore(Below(), name, size, out);
}
void* DlOpen(sqlite3_vfs* /*vfs*/, const char* name) { return Below()->xDlOpen(Below(), name); }
void DlError(sqlite3_vfs* /*vfs*/, int size, char* message) { Below()->xDlError(Below(), size, message); }
void (*DlSym(sqlite3_vfs* /*vfs*/, void* library, const char* symbol))() {
  return Below()->xDlSym(Below(), library, symbol);
}
void DlClose(sqlite3_vfs* /*vfs*/, void* library) { Below()->xDlClose(Below(), library); }
int Randomness(sqlite3_vfs* /*vfs*/, int size, char* out) { return Below()->xRandomness(Below(), size, out); }
int Sleep(sqlite3_vfs* /*vfs*/, int microseconds) { return Below()->xSleep(Below(), microseconds); }
int CurrentTime(sqlite3_vfs* /*vfs*/, double* time) { return Below()->xCurrentTime(Below(), time); }
int GetLastError(sqlite3_vfs* /*vfs*/, int size, char* message) {
  return Below()->xGetLastError(Below(), size, message);
}
int CurrentTimeInt64(sqlite3_vfs* /*vfs*/, sqlite3_int64* time) { return Below()->xCurrentTimeInt64(Below(), time); }

}  // namespace

const char* GatheredWalVfs() {
  static const char* const name = [] {
    static sqlite3_vfs layer = {2,
                                static_cast<int>(sizeof(File)),
                                Below()->mxPathname,
                                nullptr,
                                "baize-gathered-wal",
                                nullptr,
                                Open,
                                Delete,
                                Access,
                                FullPathname,
                                DlOpen,
                                DlError,
                                DlSym,
                                DlClose,
                                Randomness,
                                Sleep,
                                CurrentTime,
                                GetLastError,
                                CurrentTimeInt64,
                                nullptr,
                                nullptr,
                                nullptr};
    sqlite3_vfs_register(&layer, 0);
    return layer.zName;
  }();
  return name;
}

}  // namespace baize
