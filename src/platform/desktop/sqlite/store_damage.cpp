/*
 * Keeps a line-based damage mark beside a store and moves a damaged store to a free name by hard
 * links, so that no data is copied. Folder does the file system work relative to one directory
 * descriptor, and throws std::system_error on failure. PlanSetAside picks the free name and
 * returns the steps, and SetStoreAside runs them in order. After an interruption, ReadDamageMark
 * gives FinishSetAside the name to go on with. Each link and unlink first compares inodes, so
 * repeating a step that was already done changes nothing.
 */
#include "platform/desktop/sqlite/store_damage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>
#include <system_error>

#include "platform/desktop/files/descriptor.h"
#include "platform/desktop/files/private_folder.h"
#include "platform/log.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

// Only the aside prefix is looked for when a mark is read back; a line without it counts as damage
// whatever it says.
constexpr std::string_view DAMAGED_LINE = "damaged: ";
constexpr std::string_view ASIDE_LINE = "aside: ";
// A mark longer than this is not one that the store wrote.
constexpr size_t LONGEST_MARK = size_t{64} << 10;
// Without O_NONBLOCK, opening a FIFO left at one of these names could hang the start. O_NOFOLLOW
// makes the open fail on a symbolic link instead of reaching a file elsewhere.
constexpr int SIDE_FILE_FLAGS = O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;
// What SQLite keeps beside a store, in the order in which a copy is linked: its own name last.
constexpr std::array<const char*, 3> LINKED{"-wal", "-journal", ""};

std::string MarkName(const std::string& name) { return name + "-damaged"; }

// The folder of a store, and the names in it, reached through the descriptor that the store was opened through.
class Folder {
 public:
  explicit Folder(const fs::path& file) : descriptor(HeldDescriptor(file)), path(file.parent_path()) {}

  int Get() const { return descriptor; }

  // Whether anything is at the name, without following a link.
  std::optional<struct stat> Find(const std::string& name) const {
    struct stat found {};
    if (fstatat(descriptor, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0) return found;
    // Only ENOENT means missing. Any other error throws, so a name that cannot be examined is
    // never taken for a free one.
    if (errno != ENOENT) Fail("cannot look at " + (path / name).string());
    return std::nullopt;
  }

  bool Exists(const std::string& name) const { return Find(name).has_value(); }

  // Hard links to one file share device and inode, which is how a finished link is recognised.
  // False when either name is missing.
  bool SameFile(const std::string& one, const std::string& other) const {
    const auto first = Find(one);
    const auto second = Find(other);
    return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
  }

  // A name of the store's, linked to the copy's; never over anything that is there.
  void Link(const std::string& from, const std::string& to) const {
    if (SameFile(from, to)) return;
    const auto found = Find(from);
    // A store may have no WAL or journal, and then there is nothing to link.
    if (!found) return;
    if (!S_ISREG(found->st_mode)) {
      throw std::system_error(EINVAL, std::generic_category(), (path / from).string() + " is not a file");
    }
    // linkat fails with EEXIST when the target name is taken, so a different file there stops the
    // setting aside instead of being replaced.
    if (linkat(descriptor, from.c_str(), descriptor, to.c_str(), 0) != 0) {
      Fail("cannot link " + (path / from).string() + " to " + (path / to).string());
    }
  }

  // Only a name that is the copy's file too.
  void UnlinkIfSame(const std::string& name, const std::string& copy) const {
    // The same inode under both names means that the data keeps the copy's name after this unlink.
    // A name already gone compares as different and is passed over.
    if (SameFile(name, copy) && unlinkat(descriptor, name.c_str(), 0) != 0) {
      Fail("cannot unlink " + (path / name).string());
    }
  }

  void UnlinkFile(const std::string& name) const {
    const auto found = Find(name);
    if (found && S_ISREG(found->st_mode) && unlinkat(descriptor, name.c_str(), 0) != 0) {
      Fail("cannot unlink " + (path / name).string());
    }
  }

  void Sync() const {
    if (fsync(descriptor) != 0) Fail("cannot sync the folder " + path.string());
  }

  // Takes the code from errno, so call it straight after the failing call. A name that is not a
  // regular file sets no errno, and those checks throw EINVAL themselves.
  [[noreturn]] static void Fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
  }

 private:
  static int HeldDescriptor(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    try {
      return PrivateFolder::Held(folder).Get();
    } catch (const std::system_error&) {
      // Rethrown as it is, since the handler below would otherwise replace its code with ENOTDIR.
      // Other exceptions are converted because the callers here catch only std::system_error.
      throw;
    } catch (const std::exception& error) {
      throw std::system_error(ENOTDIR, std::generic_category(), error.what());
    }
  }

  int descriptor;
  fs::path path;
};

// Appends one whole line to the mark, made for the owner alone where it is missing.
void AppendToMark(const Folder& folder, const std::string& name, const std::string& line) {
  const Descriptor mark(
      openat(folder.Get(), MarkName(name).c_str(), O_WRONLY | O_CREAT | O_APPEND | SIDE_FILE_FLAGS, S_IRUSR | S_IWUSR));
  struct stat status {};
  if (!mark || fstat(mark.Get(), &status) != 0) Folder::Fail("cannot write " + MarkName(name));
  if (!S_ISREG(status.st_mode)) {
    throw std::system_error(EINVAL, std::generic_category(), MarkName(name) + " is not a file");
  }
  const std::string text = line + "\n";
  if (write(mark.Get(), text.data(), text.size()) != static_cast<ssize_t>(text.size()) || fsync(mark.Get()) != 0) {
    Folder::Fail("cannot write " + MarkName(name));
  }
  // The fsync above covers the mark's contents; a newly made mark also needs its directory entry
  // on the disk.
  folder.Sync();
}

// For a store named p this tries p.damaged, then p.damaged2, p.damaged3 and so on. A leftover
// p.damaged-wal alone is enough to rule out p.damaged, as linking the WAL there would fail.
std::string FreeAsideName(const Folder& folder, const std::string& name) {
  for (int number = 1;; ++number) {
    const std::string aside = name + ".damaged" + (number == 1 ? std::string() : std::to_string(number));
    bool free = true;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) free = free && !folder.Exists(aside + suffix);
    if (free) return aside;
  }
}

void LinkCopy(const Folder& folder, const std::string& name, const std::string& aside) {
  for (const char* suffix : LINKED) folder.Link(name + suffix, aside + suffix);
  folder.Sync();
}

// While the store's own name is still the copy's, its WAL and journal are unlinked first and its index with them.
void UnlinkStore(const Folder& folder, const std::string& name, const std::string& aside) {
  // Once a new store stands at the name, the inodes differ and nothing may be removed: the index
  // there would be the new store's.
  if (!folder.SameFile(name, aside)) return;
  folder.UnlinkIfSame(name + "-wal", aside + "-wal");
  folder.UnlinkIfSame(name + "-journal", aside + "-journal");
  // The index has no link at the copy's name and is simply dropped; SQLite rebuilds it from the
  // WAL.
  folder.UnlinkFile(name + "-shm");
  // Last, because the check at the top depends on this name: a kill before this point lets the
  // next run come back and finish.
  folder.UnlinkIfSame(name, aside);
  folder.Sync();
}

}  // namespace

std::optional<DamageMark> ReadDamageMark(const fs::path& file) {
  const fs::path markPath = MarkName(file.string());
  Descriptor mark(-1);
  try {
    mark =
        Descriptor(openat(Folder(file).Get(), MarkName(file.filename().string()).c_str(), O_RDONLY | SIDE_FILE_FLAGS));
  } catch (const std::system_error& error) {
    // Puts the code back into errno, so that a folder that cannot be reached and a mark that
    // cannot be opened are both judged by the check below.
    errno = error.code().value();
  }
  if (!mark) {
    if (errno != ENOENT) Log(markPath.string() + " cannot be read, and is passed over: " + std::strerror(errno));
    return std::nullopt;
  }
  struct stat status {};
  if (fstat(mark.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    Log(markPath.string() + " is not a file of the program's, and is passed over");
    return std::nullopt;
  }
  std::string text(std::min<size_t>(static_cast<size_t>(status.st_size), LONGEST_MARK), '\0');
  const ssize_t length = read(mark.Get(), text.data(), text.size());
  text.resize(length > 0 ? static_cast<size_t>(length) : 0);
  DamageMark found;
  // A line cut short by a kill is no line.
  for (size_t start = 0, end = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string_view line(text.data() + start, end - start);
    // Any other line tells of damage, as the marks of earlier versions did.
    found.inPlace = !line.starts_with(ASIDE_LINE);
    // The last whole line decides. "damaged: x" then "aside: p.damaged" gives one copy and inPlace
    // false; a further "damaged: y" turns inPlace true and keeps the copy.
    if (found.inPlace) continue;
    const std::string_view name = line.substr(ASIDE_LINE.size());
    // Only a plain name in the store's own folder is accepted; a slash or ".." could lead out of
    // it.
    if (!name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos) {
      found.asides.push_back(file.parent_path() / std::string(name));
    }
  }
  return found;
}

bool MarkDamaged(const fs::path& file, const std::string& why) {
  try {
    AppendToMark(Folder(file), file.filename().string(), std::string(DAMAGED_LINE) + why);
    return true;
  } catch (const std::system_error& error) {
    Log(std::string("Cannot mark ") + file.string() + " as damaged: " + error.what());
    return false;
  }
}

void ClearDamageMark(const fs::path& file) {
  try {
    const Folder folder(file);
    folder.UnlinkFile(MarkName(file.filename().string()));
    folder.Sync();
  } catch (const std::system_error& error) {
    // A failure is only logged. A mark that could not be removed is read again at the next start.
    Log(std::string("Cannot clear the damage mark of ") + file.string() + ": " + error.what());
  }
}

SetAsidePlan PlanSetAside(const fs::path& file) {
  // Shared by the steps, which outlive this call; the names are captured by value for the same
  // reason.
  const auto folder = std::make_shared<Folder>(file);
  const std::string name = file.filename().string();
  const std::string aside = FreeAsideName(*folder, name);
  return {
      .aside = file.parent_path() / aside,
      .steps = {
          // Where the mark cannot be written the store is set aside all the same: it is damaged.
          [folder, name, aside] {
            try {
              AppendToMark(*folder, name, std::string(ASIDE_LINE) + aside);
            } catch (const std::system_error& error) {
              Log(std::string("The copy of ") + name + " set aside cannot be named in its mark: " + error.what());
            }
          },
          [folder, name, aside] { folder->Link(name + "-wal", aside + "-wal"); },
          [folder, name, aside] { folder->Link(name + "-journal", aside + "-journal"); },
          [folder, name, aside] { folder->Link(name, aside); },
          [folder] { folder->Sync(); },
          [folder, name, aside] { folder->UnlinkIfSame(name + "-wal", aside + "-wal"); },
          [folder, name, aside] { folder->UnlinkIfSame(name + "-journal", aside + "-journal"); },
          [folder, name, aside] {
            // Checked here since UnlinkFile compares nothing itself: the index may go only while
            // the store's name is still the copy's file.
            if (folder->SameFile(name, aside)) folder->UnlinkFile(name + "-shm");
          },
          [folder, name, aside] { folder->UnlinkIfSame(name, aside); },
          [folder] { folder->Sync(); },
      },
  };
}

fs::path SetStoreAside(const fs::path& file) {
  const SetAsidePlan plan = PlanSetAside(file);
  // A step that throws ends the loop, so nothing is unlinked unless the links were made and synced
  // before it.
  for (const auto& step : plan.steps) step();
  return plan.aside;
}

void FinishSetAside(const fs::path& file, const DamageMark& mark) {
  if (mark.asides.empty()) return;
  const Folder folder(file);
  const std::string name = file.filename().string();
  const std::string aside = mark.asides.back().filename().string();
  // The copy's own name is linked last, so when it exists its WAL and journal are already linked.
  // When it is missing, linking starts over and skips what was done.
  if (!folder.Exists(aside)) {
    // The store is still whole in its place.
    if (!folder.Exists(name)) return;
    LinkCopy(folder, name, aside);
  }
  UnlinkStore(folder, name, aside);
}

bool IsPlainStore(const fs::path& file) {
  try {
    const Folder folder(file);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
      const auto found = folder.Find(file.filename().string() + suffix);
      if (found && !S_ISREG(found->st_mode)) return false;
    }
    return true;
  } catch (const std::system_error&) {
    // What cannot be examined counts as not plain, so the caller does not read it.
    return false;
  }
}

}  // namespace baize
