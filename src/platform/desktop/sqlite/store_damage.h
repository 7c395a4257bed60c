// What a store does once it is found damaged, in one place for both stores: a mark beside it (file-damaged), synced
// with its folder, that outlives its WAL and tells the next start what is still to be done; and the setting aside of
// the damaged file, its WAL and its rollback journal under a free name, made so that a kill at any point leaves either
// the store whole where it was or its copy whole beside it, and the mark still there. Every file beside a store is
// opened without blocking and used only when it is a regular file.
//
// The mark holds one line for each damage met ("damaged: why") and one for each copy set aside ("aside: name"), in
// the order they happened; a line is written whole or not at all. The steps of a setting aside, in order:
//  1. the mark names the copy, a name none of whose four files (the copy, -wal, -shm, -journal) exists;
//  2. the WAL and the journal are linked to the copy's names, then the file itself, and the folder is synced: from the
//     moment its own name exists the copy is whole;
//  3. the WAL, the journal and the shared memory index are unlinked from the store's names, then the file itself, and
//     the folder is synced. A store's name never stands beside a WAL that is not its own.
// A kill before step 2 ends leaves the store whole in its place; the next start takes the name from the mark and goes
// on where it stopped. A kill after it leaves the copy whole; the next start finishes step 3. Nothing is ever renamed
// over, so an earlier copy or its WAL is never overwritten.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace baize {

struct DamageMark {
  // The copies set aside, oldest first, whose values are still to be carried over into the store in their place.
  std::vector<std::filesystem::path> asides;
  // The file in the store's place met damage after the last copy was set aside, or before any was.
  bool inPlace = false;
};

// The mark of the store at `file`, where there is one. Anything at its name but a regular file is no mark of ours: it
// is left as it is, and the log says so.
std::optional<DamageMark> ReadDamageMark(const std::filesystem::path& file);
// Adds a line telling why to the mark, and makes it where there is none; on the disk before this returns. False when
// that cannot be done.
bool MarkDamaged(const std::filesystem::path& file, const std::string& why);
void ClearDamageMark(const std::filesystem::path& file);

// The steps that set the store at `file` aside, one a call, in the order above, and the copy that they make. The store
// must be closed, and marked.
struct SetAsidePlan {
  std::filesystem::path aside;
  std::vector<std::function<void()>> steps;
};
SetAsidePlan PlanSetAside(const std::filesystem::path& file);
// Runs them all, and answers the copy's name. Throws std::system_error when a step fails; what was done stays done, and
// the next start goes on from there.
std::filesystem::path SetStoreAside(const std::filesystem::path& file);
// Finishes the setting aside that the mark's last copy tells of, where a kill cut it short.
void FinishSetAside(const std::filesystem::path& file, const DamageMark& mark);
// Whether each of the copy and the files beside it is missing or a regular file, so that it may be read.
bool IsPlainStore(const std::filesystem::path& file);

}  // namespace baize
