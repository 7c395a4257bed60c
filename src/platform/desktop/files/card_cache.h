// The folder of card images kept on disk, and what in it the program wrote: files named by the hex of a hash and
// ".card", their drafts, which add a dot and six letters or digits, and the folder itself. Clearing removes only those,
// never through a link, and leaves whatever else is there as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace baize {

struct CardCache {
  // A card file begins with these letters and a digit, the version of its form.
  static constexpr std::string_view MAGIC_LETTERS = "BZC";
  static constexpr std::string_view ENDING = ".card";
  static constexpr size_t HASH_DIGITS = 40;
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

}  // namespace baize
