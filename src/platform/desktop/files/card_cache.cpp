#include "platform/desktop/files/card_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/files/descriptor.h"
#include "platform/desktop/files/private_folder.h"

namespace baize {
namespace {

namespace fs = std::filesystem;

constexpr const char* CARDS = "cards";

bool IsHashEnding(std::string_view& name) {
  const auto isDigit = [](char letter) { return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f'); };
  if (name.size() < CardCache::HASH_DIGITS + CardCache::ENDING.size() ||
      !std::all_of(name.begin(), name.begin() + CardCache::HASH_DIGITS, isDigit)) {
    return false;
  }
  name.remove_prefix(CardCache::HASH_DIGITS);
  if (!name.starts_with(CardCache::ENDING)) return false;
  name.remove_prefix(CardCache::ENDING.size());
  return true;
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
  // A link is not followed, and a pipe or a device is neither waited for nor read.
  const Descriptor file(openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  if (draft && status.st_size == 0) return true;
  std::array<char, MAGIC_LETTERS.size() + 1> magic{};
  return read(file.Get(), magic.data(), magic.size()) == ssize_t{magic.size()} &&
         std::equal(MAGIC_LETTERS.begin(), MAGIC_LETTERS.end(), magic.begin()) && magic.back() >= '0' &&
         magic.back() <= '9';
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

}  // namespace baize
