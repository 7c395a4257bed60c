#include "platform/desktop/files/card_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/files/descriptor.h"
#include "platform/desktop/files/private_folder.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

constexpr const char* CARDS = "cards";
// Made files are the user's alone, whatever the umask, as the desktop's cache folders are.
constexpr mode_t FILE_MODE = 0600;
// A draft is written in a moment; one older than this was left by a run that was killed as it wrote.
constexpr std::chrono::minutes DRAFT_LEFT{10};
constexpr int FOLDER_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

bool IsHashEnding(std::string_view& name) {
  const auto isDigit = [](char letter) { return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f'); };
  if (name.size() < CardFiles::HASH_DIGITS + CardFiles::ENDING.size() ||
      !std::all_of(name.begin(), name.begin() + CardFiles::HASH_DIGITS, isDigit)) {
    return false;
  }
  name.remove_prefix(CardFiles::HASH_DIGITS);
  if (!name.starts_with(CardFiles::ENDING)) return false;
  name.remove_prefix(CardFiles::ENDING.size());
  return true;
}

std::string DraftMark() {
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<size_t> letter(0, CardCache::DRAFT_LETTERS.size() - 1);
  std::string mark(CardCache::DRAFT_MARK, ' ');
  for (char& each : mark) each = CardCache::DRAFT_LETTERS[letter(random)];
  return mark;
}

// Only a plain file: a link is not followed, and a pipe or a device is neither waited for nor read.
int OpenPlainFile(int folder, const char* name, struct stat& status) {
  const int file = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file >= 0 && (fstat(file, &status) != 0 || !S_ISREG(status.st_mode))) {
    ::close(file);
    return -1;
  }
  return file;
}

// The parts as the system reads and writes them in one call, and their bytes.
template <typename Byte>
std::pair<std::vector<iovec>, uint64_t> Pieces(std::span<const std::span<Byte>> parts) {
  std::pair<std::vector<iovec>, uint64_t> pieces;
  pieces.first.reserve(parts.size());
  for (const std::span<Byte> part : parts) {
    pieces.first.push_back({const_cast<std::byte*>(part.data()), part.size()});
    pieces.second += part.size();
  }
  return pieces;
}

// The cache's folder, as it is, where it is the player's alone.
std::unique_ptr<PrivateFolder> CacheFolder(const fs::path& path, bool make) {
  constexpr bool LINK_AT_ITS_PLACE = false;
  try {
    if (!make && PrivateFolder::IsMissing(path, LINK_AT_ITS_PLACE)) return nullptr;
    auto folder = std::make_unique<PrivateFolder>(
        path, PrivateFolder::Options{.make = make, .linkAtItsPlace = LINK_AT_ITS_PLACE});
    if (folder->Keeper() != FolderKeeper::PLAYER) return nullptr;
    return folder;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

bool CardCache::IsCardName(std::string_view name) { return IsHashEnding(name) && name.empty(); }

bool CardCache::IsDraftName(std::string_view name) {
  const auto isMark = [](char letter) { return DRAFT_LETTERS.find(letter) != std::string_view::npos; };
  return IsHashEnding(name) && name.size() == DRAFT_MARK + 1 && name.front() == '.' &&
         std::all_of(name.begin() + 1, name.end(), isMark);
}

bool CardCache::IsOurFile(int folder, const char* name) {
  const bool draft = IsDraftName(name);
  if (!draft && !IsCardName(name)) return false;
  struct stat status {};
  const Descriptor file(OpenPlainFile(folder, name, status));
  if (!file) return false;
  if (draft && status.st_size == 0) return true;
  std::array<char, CardFiles::MAGIC_LETTERS.size() + 1> magic{};
  return read(file.Get(), magic.data(), magic.size()) == ssize_t{magic.size()} &&
         std::equal(CardFiles::MAGIC_LETTERS.begin(), CardFiles::MAGIC_LETTERS.end(), magic.begin()) &&
         magic.back() >= '0' && magic.back() <= '9';
}

int CardCache::OpenCards(const fs::path& cacheFolder, bool make) {
  const std::unique_ptr<PrivateFolder> cache = CacheFolder(cacheFolder, make);
  return cache ? cache->OpenOwnFolder(CARDS, make) : -1;
}

void CardCache::Clear(const fs::path& cacheFolder) {
  const std::unique_ptr<PrivateFolder> cache = CacheFolder(cacheFolder, false);
  if (!cache) return;
  const int cards = cache->OpenOwnFolder(CARDS, false);
  DIR* const entries = cards >= 0 ? fdopendir(cards) : nullptr;
  if (entries == nullptr) {
    if (cards >= 0) close(cards);
    return;
  }
  std::vector<std::string> ours;
  for (const dirent* entry = nullptr; (entry = readdir(entries)) != nullptr;) {
    if (IsOurFile(dirfd(entries), entry->d_name)) ours.emplace_back(entry->d_name);
  }
  for (const std::string& name : ours) unlinkat(dirfd(entries), name.c_str(), 0);
  closedir(entries);
  // Where anything else is in it, it stays.
  unlinkat(cache->Get(), CARDS, AT_REMOVEDIR);
}

DesktopCardFiles::DesktopCardFiles(fs::path cacheFolder, FreeSpace freeSpace)
    : cacheFolder(std::move(cacheFolder)), freeSpace(std::move(freeSpace)) {}

bool DesktopCardFiles::Read(std::string_view name, std::span<const Bytes> parts) const {
  if (!CardCache::IsCardName(name)) return false;
  const Descriptor cards(CardCache::OpenCards(cacheFolder, false));
  if (!cards) return false;
  struct stat status {};
  const Descriptor file(OpenPlainFile(cards.Get(), std::string(name).c_str(), status));
  const auto [pieces, bytes] = Pieces(parts);
  return file && uint64_t(status.st_size) == bytes &&
         ::readv(file.Get(), pieces.data(), static_cast<int>(pieces.size())) == status.st_size;
}

// Written beside its place and then renamed over it. It is not synced: a file that a crash of the system leaves short
// or damaged is passed over when it is read, as a cached file may be. A disk that is nearly full is left to the game,
// whose moves may share it.
void DesktopCardFiles::Write(std::string_view name, std::span<const ConstBytes> parts, uint64_t roomLeft) const {
  if (!CardCache::IsCardName(name)) return;
  const Descriptor cards(CardCache::OpenCards(cacheFolder, true));
  if (!cards) return;
  const auto [pieces, bytes] = Pieces(parts);
  if (freeSpace(cards.Get()) < roomLeft + bytes) return;
  std::string draft;
  int opened = -1;
  for (int attempt = 0; opened < 0 && attempt < 4; ++attempt) {
    draft = std::string(name) + "." + DraftMark();
    opened = ::openat(cards.Get(), draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, FILE_MODE);
    if (opened < 0 && errno != EEXIST) return;
  }
  const Descriptor file(opened);
  if (!file) return;
  const bool whole = fchmod(file.Get(), FILE_MODE) == 0 &&
                     ::writev(file.Get(), pieces.data(), static_cast<int>(pieces.size())) == ssize_t(bytes);
  if (!whole || ::renameat(cards.Get(), draft.c_str(), cards.Get(), std::string(name).c_str()) != 0) {
    ::unlinkat(cards.Get(), draft.c_str(), 0);
  }
}

uint64_t DesktopCardFiles::DiskFreeSpace(int folder) { return baize::FreeSpace(folder); }

// Images of every size that the window has had, and of art that has since changed, would pile up. Only what the cache
// wrote is counted and removed: plain files in its own folder, with names of its form, that begin with its header;
// and the drafts that a killed run left. It can take a while in a crowded folder, so it stops between files when the
// program ends.
bool DesktopCardFiles::Tidy(uint64_t mostBytes, const std::atomic<bool>& stopping) const {
  const Descriptor cards(CardCache::OpenCards(cacheFolder, true));
  if (!cards) return false;
  const int listed = ::openat(cards.Get(), ".", FOLDER_FLAGS);
  DIR* const entries = listed >= 0 ? fdopendir(listed) : nullptr;
  if (entries == nullptr) {
    if (listed >= 0) ::close(listed);
    return true;
  }
  struct Found {
    std::pair<time_t, long> time;
    uint64_t bytes = 0;
    std::string name;
  };
  std::vector<Found> files;
  std::vector<std::string> drafts;
  const time_t draftsBefore = std::time(nullptr) - std::chrono::seconds(DRAFT_LEFT).count();
  for (const dirent* entry = nullptr; !stopping && (entry = readdir(entries)) != nullptr;) {
    const bool draft = CardCache::IsDraftName(entry->d_name);
    struct stat status {};
    if ((!draft && !CardCache::IsCardName(entry->d_name)) ||
        fstatat(cards.Get(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)) {
      continue;
    }
    if (!draft) {
      files.push_back({{status.st_mtim.tv_sec, status.st_mtim.tv_nsec}, uint64_t(status.st_size), entry->d_name});
    } else if (status.st_mtim.tv_sec < draftsBefore) {
      drafts.emplace_back(entry->d_name);
    }
  }
  closedir(entries);
  for (const std::string& draft : drafts) {
    if (!stopping && CardCache::IsOurFile(cards.Get(), draft.c_str())) ::unlinkat(cards.Get(), draft.c_str(), 0);
  }
  uint64_t total = 0;
  for (const Found& file : files) total += file.bytes;
  if (stopping || total <= mostBytes) return true;
  std::ranges::sort(files, {}, &Found::time);
  for (const Found& file : files) {
    if (stopping || total <= mostBytes / 2) break;
    // What another program left under such a name is not ours to count.
    if (!CardCache::IsOurFile(cards.Get(), file.name.c_str()) || ::unlinkat(cards.Get(), file.name.c_str(), 0) == 0) {
      total -= file.bytes;
    }
  }
  return true;
}

}  // namespace baize
