/*
 * Names a store as its folder's held descriptor plus the file name, and registers a copy of
 * SQLite's default layer that leaves such names unresolved. PrepareStore comes before the open,
 * and CheckStore needs the database already open.
 */
#include "platform/desktop/sqlite/held_store.h"

#include <cstring>
#include <string_view>

#include "platform/desktop/files/private_folder.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view THROUGH_DESCRIPTOR = "/proc/self/fd/";

const PrivateFolder& FolderOf(const fs::path& file) {
  // A bare file name has an empty parent path, so the current folder is held for it.
  return PrivateFolder::Held(file.has_parent_path() ? file.parent_path() : fs::path("."));
}

int FullPathname(sqlite3_vfs* /*vfs*/, const char* name, int size, char* out) {
  return FullPathnameOfStore(sqlite3_vfs_find(nullptr), name, size, out);
}

}  // namespace

std::string PrepareStore(const fs::path& file) {
  const PrivateFolder& folder = FolderOf(file);
  const std::string name = file.filename().string();
  folder.PrepareStore(name);
  return folder.PathThroughDescriptor() + "/" + name;
}

std::string StorePath(const fs::path& file) noexcept {
  try {
    return FolderOf(file).PathThroughDescriptor() + "/" + file.filename().string();
  } catch (const std::exception&) {
    return file.string();
  }
}

void CheckStore(const fs::path& file, sqlite3* database) {
  const char* opened = sqlite3_db_filename(database, "main");
  FolderOf(file).CheckOpened(file.filename().string(), opened != nullptr ? opened : "");
}

int FullPathnameOfStore(sqlite3_vfs* below, const char* name, int size, char* out) {
  const size_t length = std::strlen(name);
  if (!std::string_view(name).starts_with(THROUGH_DESCRIPTOR)) return below->xFullPathname(below, name, size, out);
  // Equal lengths are refused too, as the closing zero needs a byte: 512 characters do not fit a
  // size of 512.
  if (length >= static_cast<size_t>(size)) return SQLITE_CANTOPEN;
  std::memcpy(out, name, length + 1);
  return SQLITE_OK;
}

const char* StoreVfs() {
  static const char* const name = [] {
    // Static, because SQLite keeps the pointer it is given.
    static sqlite3_vfs layer = *sqlite3_vfs_find(nullptr);
    layer.zName = "baize-store";
    layer.pNext = nullptr;
    layer.xFullPathname = FullPathname;
    // The 0 keeps this layer from becoming the default, which FullPathname looks up and would then
    // find itself, calling itself without end.
    sqlite3_vfs_register(&layer, 0);
    return layer.zName;
  }();
  return name;
}

}  // namespace baize
