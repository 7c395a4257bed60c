// A store is opened through the held descriptor of its checked folder, and never through a link: SQLite is given the
// folder as /proc names its descriptor, so that what it opens, and the log and index beside it, are in the folder that
// was checked, whatever the path has come to lead to since. SQLite would resolve the links of that path itself, and
// with SQLITE_OPEN_NOFOLLOW refuse them all, a linked home among them; its layers here hand such a name over as it is,
// and it opens the file with O_NOFOLLOW.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace baize {

// Along with the flags that a store is opened with.
constexpr int STORE_OPEN_FLAGS = SQLITE_OPEN_NOFOLLOW;

// Makes the file where it is missing, for the player alone, and checks it and the files beside it (see
// PrivateFolder::PrepareStore). Returns the name to give SQLite for it.
std::string PrepareStore(const std::filesystem::path& file);
// The name to give SQLite for a store that was prepared; its path as it is where its folder cannot be held now.
std::string StorePath(const std::filesystem::path& file) noexcept;
// Throws unless the database opened is the plain file at that path in its held folder.
void CheckStore(const std::filesystem::path& file, sqlite3* database);

// The xFullPathname of a layer over `below`: a name through a held folder is kept as it is.
int FullPathnameOfStore(sqlite3_vfs* below, const char* name, int size, char* out);
// The default layer with only that changed, for stores that need no other.
const char* StoreVfs();

}  // namespace baize
