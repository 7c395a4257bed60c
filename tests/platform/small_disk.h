// A disk with room for only so many more bytes, for SQLite: a write that would grow a file beyond them fails as on a
// full disk. While it lives it is SQLite's way to every file that is opened. It counts the writes to WALs, and fails
// every read while it is told to, as a failing disk does.
#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>

namespace baize {

// The VFS is a copy of the default one with its own xOpen, and each file opened through it wraps
// the real file. Make it before the connections that it is to affect, and let it outlive them:
// their files point back to it.
class SmallDisk {
 public:
  // Stands for no limit: Write does not count down from it.
  static constexpr int64_t UNLIMITED = std::numeric_limits<int64_t>::max();

  SmallDisk() : real(sqlite3_vfs_find(nullptr)), vfs(*real) {
    vfs.zName = "small-disk";
    // SQLite allocates this many bytes for each open file: the wrapper first, the real VFS's own
    // file right behind it.
    vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    vfs.pAppData = this;
    vfs.xOpen = Open;
    // The 1 makes it the default, so connections that name no VFS come through here.
    sqlite3_vfs_register(&vfs, 1);
  }
  // SQLite and pAppData hold the address of this very object, which a copy would not share.
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    sqlite3_vfs_unregister(&vfs);
    // Registering the real VFS again makes it the default once more.
    sqlite3_vfs_register(real, 1);
  }

  int64_t room = UNLIMITED;
  int walWrites = 0;
  // Atomic, so that a test can switch it while another thread is reading.
  std::atomic<bool> failReads = false;

 private:
  struct File {
    // Must stay the first member, since SQLite's pointer to the file is cast to File and back.
    sqlite3_file base;
    SmallDisk* disk;
    sqlite3_file* real;
    bool wal;
  };

  static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* opened, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(opened);
    file->disk = static_cast<SmallDisk*>(vfs->pAppData);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->wal = (flags & SQLITE_OPEN_WAL) != 0;
    // The real VFS is handed itself and not the copy, whose pAppData has been replaced.
    const int result = file->disk->real->xOpen(file->disk->real, name, file->real, flags, outFlags);
    // SQLite calls xClose after a failed open only where pMethods is set, so this follows what the
    // real file did.
    file->base.pMethods = file->real->pMethods != nullptr ? &METHODS : nullptr;
    return result;
  }

  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    SmallDisk& disk = *reinterpret_cast<File*>(file)->disk;
    sqlite3_int64 size = 0;
    Real(file)->pMethods->xFileSize(Real(file), &size);
    // Only bytes past the present end count. In a file of 8192 bytes, a write of 4096 at offset
    // 4096 grows it by 0 and needs no room, while one at 8192 grows it by 4096.
    const int64_t growth = std::max<int64_t>(offset + amount - size, 0);
    // Refused before anything is written, so the file, the room and the count of WAL writes stay
    // as they were. Growth that just fits is let through.
    if (growth > disk.room) return SQLITE_FULL;
    if (disk.room != UNLIMITED) disk.room -= growth;
    if (reinterpret_cast<File*>(file)->wal) ++disk.walWrites;
    return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
  }

  static constexpr sqlite3_io_methods METHODS = {
      .iVersion = 3,
      .xClose = [](sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); },
      .xRead =
          [](sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
            // Looked at on every read, so a file that is already open is affected too.
            if (reinterpret_cast<File*>(file)->disk->failReads) return SQLITE_IOERR_READ;
            return Real(file)->pMethods->xRead(Real(file), data, amount, offset);
          },
      .xWrite = Write,
      .xTruncate = [](sqlite3_file* file,
                      sqlite3_int64 size) { return Real(file)->pMethods->xTruncate(Real(file), size); },
      .xSync = [](sqlite3_file* file, int flags) { return Real(file)->pMethods->xSync(Real(file), flags); },
      .xFileSize = [](sqlite3_file* file,
                      sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); },
      .xLock = [](sqlite3_file* file, int lock) { return Real(file)->pMethods->xLock(Real(file), lock); },
      .xUnlock = [](sqlite3_file* file, int lock) { return Real(file)->pMethods->xUnlock(Real(file), lock); },
      .xCheckReservedLock = [](sqlite3_file* file,
                               int* out) { return Real(file)->pMethods->xCheckReservedLock(Real(file), out); },
      .xFileControl =
          [](sqlite3_file* file, int operation, void* argument) {
            return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
          },
      .xSectorSize = [](sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); },
      .xDeviceCharacteristics =
          [](sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); },
      .xShmMap =
          [](sqlite3_file* file, int page, int pageSize, int extend, void volatile** memory) {
            return Real(file)->pMethods->xShmMap(Real(file), page, pageSize, extend, memory);
          },
      .xShmLock = [](sqlite3_file* file, int offset, int count,
                     int flags) { return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags); },
      .xShmBarrier = [](sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); },
      .xShmUnmap = [](sqlite3_file* file, int remove) { return Real(file)->pMethods->xShmUnmap(Real(file), remove); },
      .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount,
                   void** data) { return Real(file)->pMethods->xFetch(Real(file), offset, amount, data); },
      .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                     void* data) { return Real(file)->pMethods->xUnfetch(Real(file), offset, data); },
  };

  // Must stay declared before vfs, which the constructor copies from it: members are initialised
  // in the order of their declaration.
  sqlite3_vfs* real;
  sqlite3_vfs vfs;
};

}  // namespace baize
