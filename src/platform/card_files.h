// The files in which drawn card images are kept from one run to the next. They are only a cache: a file that cannot be
// read or written is a miss, and its image is drawn anew. Any thread may use them, side by side.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace baize {

class CardFiles {
 public:
  // A file is named by the hex of a hash and this ending, and begins with these letters and a digit, the version of
  // its form; only such files are counted, tidied and cleared.
  static constexpr std::string_view ENDING = ".card";
  static constexpr size_t HASH_DIGITS = 40;
  static constexpr std::string_view MAGIC_LETTERS = "BZC";

  using Bytes = std::span<std::byte>;
  using ConstBytes = std::span<const std::byte>;

  virtual ~CardFiles() = default;

  // Fills the parts, in order, from the file of that name, where it is a plain file of exactly their bytes.
  virtual bool Read(std::string_view name, std::span<const Bytes> parts) const = 0;
  // Makes the folder of files where it is missing and, where the files hold more than `mostBytes`, removes the oldest
  // until half is left, and the drafts that a killed run left. It stops between files once `stopping` is set. False
  // where there is no folder that may be used.
  virtual bool Tidy(uint64_t mostBytes, const std::atomic<bool>& stopping) const = 0;
  // Writes the parts, in order, as the file of that name, where its disk keeps `roomLeft` bytes free beside it. A
  // reader finds the old file or the new one, whole.
  virtual void Write(std::string_view name, std::span<const ConstBytes> parts, uint64_t roomLeft) const = 0;
};

}  // namespace baize
