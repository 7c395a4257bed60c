// Card images kept on disk from one run to the next, so that a table that was shown before need not draw its cards
// again. It is only a cache: a file that is missing, cut short, damaged, made for other art or not a plain file is
// passed over, a file that cannot be written is not missed, and it gives way to the game's own files on a full disk.
#pragma once

#include <QImage>
#include <QString>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace baize {

class DrawnCards {
 public:
  // More than this many bytes of card files, and the oldest are removed until half is left; a run writes no more than
  // half. A pack at a few sizes: the cards of a window of 1280x800 take some 90 kB each, and one of 3840x2160 some
  // 500 kB, so half holds two packs and their backs at that size.
  static constexpr uint64_t MOST_BYTES = uint64_t{64} << 20;
  // What a file must leave free on its disk, so that the game's own writes, which may share the disk, find room: the
  // preferences' log grows to some 6 MB before it is folded, and their own cache leaves 2 MB beside it.
  static constexpr uint64_t ROOM_LEFT = uint64_t{8} << 20;

  // The bytes free on the disk of the open folder.
  using FreeSpace = std::function<uint64_t(int folder)>;

  // In a folder of its own under `folder`, which is not used where a link stands in the place of either, or where
  // another user may change either. Images of another art version are never read.
  DrawnCards(const std::filesystem::path& folder, std::string artVersion, FreeSpace freeSpace = DiskFreeSpace,
             uint64_t mostBytes = MOST_BYTES);

  // The image kept under the key, when it is whole and of this size.
  std::optional<QImage> Load(const QString& key, QSize size) const;
  // Any thread may save and load, side by side.
  void Save(const QString& key, const QImage& image) const;
  // For a program that is ending: a tidy under way stops at its next file, and none begins.
  void StopTidying() const;

  static uint64_t DiskFreeSpace(int folder);

 private:
  std::string NameOf(const QString& key) const;
  int OpenFolder(bool make) const;
  void Tidy(int folder) const;

  std::filesystem::path folder;
  std::string artVersion;
  FreeSpace freeSpace;
  uint64_t mostBytes;
  mutable std::once_flag tidying;
  mutable std::atomic<bool> stopping = false;
  mutable std::atomic<uint64_t> written = 0;
};

}  // namespace baize
