// The folder of card images kept on disk, and what in it the program wrote: files named by the hex of a hash and
// ".card", their drafts, which add a dot and six letters or digits, and the folder itself. Files are read, written and
// tidied only in a folder that is the player's alone, never through a link, and a pipe or a device is never read.
// Clearing removes only what the program wrote, and leaves whatever else is there as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/card_files.h"

namespace baize {

struct CardCache {
  static constexpr std::string_view DRAFT_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static constexpr size_t DRAFT_MARK = 6;

  static bool IsCardName(std::string_view name);
  static bool IsDraftName(std::string_view name);
  // A plain file of a card's name, or a draft's, that begins as a card file does; a draft may also be empty, as a kill
  // can leave it.
  static bool IsOurFile(int folder, const char* name);

  // The folder of card files in the cache folder, made where missing and asked, or -1: it is not used where the cache
  // folder or it is a link, or either may be changed by another user, and the cards are then drawn anew.
  static int OpenCards(const std::filesystem::path& cacheFolder, bool make);

  // Removes the card files, their drafts and their folder.
  static void Clear(const std::filesystem::path& cacheFolder);
};

// The card files in the folder "cards" of a cache folder.
class DesktopCardFiles final : public CardFiles {
 public:
  // The bytes free on the disk of the open folder.
  using FreeSpace = std::function<uint64_t(int folder)>;

  explicit DesktopCardFiles(std::filesystem::path cacheFolder, FreeSpace freeSpace = DiskFreeSpace);

  bool Read(std::string_view name, std::span<const Bytes> parts) const override;
  bool Tidy(uint64_t mostBytes, const std::atomic<bool>& stopping) const override;
  void Write(std::string_view name, std::span<const ConstBytes> parts, uint64_t roomLeft) const override;

  static uint64_t DiskFreeSpace(int folder);

 private:
  std::filesystem::path cacheFolder;
  FreeSpace freeSpace;
};

}  // namespace baize
