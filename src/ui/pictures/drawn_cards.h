// Card images kept on disk from one run to the next, so that a table that was shown before need not draw its cards
// again. It is only a cache: a file that is missing, cut short, damaged, made for other art or not a plain file is
// passed over, a file that cannot be written is not missed, and it gives way to the game's own files on a full disk.
#pragma once

#include <QImage>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/card_files.h"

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

  // Images of another art version are never read.
  DrawnCards(std::unique_ptr<const CardFiles> files, std::string artVersion, uint64_t mostBytes = MOST_BYTES);

  // The image kept under the key, when it is whole and of this size.
  std::optional<QImage> Load(const QString& key, QSize size) const;
  // Any thread may save and load, side by side.
  void Save(const QString& key, const QImage& image) const;
  // For a program that is ending: a tidy under way stops at its next file, and none begins.
  void StopTidying() const;

 private:
  std::string NameOf(const QString& key) const;
  // The files are tidied before the first is written, once in a run where there is a folder for them.
  bool Tidied() const;

  std::unique_ptr<const CardFiles> files;
  std::string artVersion;
  uint64_t mostBytes;
  mutable std::mutex tidying;
  mutable bool tidied = false;
  mutable std::atomic<bool> stopping = false;
  mutable std::atomic<uint64_t> written = 0;
};

}  // namespace baize
