// Card images kept on disk from one run to the next, so that a table that was shown before need not draw its cards
// again. It is only a cache: a file that is missing, cut short, damaged or made for other art is passed over, and a
// file that cannot be written is not missed.
#pragma once

#include <QImage>
#include <QString>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace baize {

class DrawnCards {
 public:
  // More than this many files, and the oldest half is removed. A pack of a few sizes; a run that goes through many
  // sizes, as while the window is resized, writes no more than half of it.
  static constexpr int MOST_FILES = 400;

  // In a folder of its own under `folder`. Images of another art version are never read.
  DrawnCards(const std::filesystem::path& folder, std::string artVersion);

  // The image kept under the key, when it is whole and of this size.
  std::optional<QImage> Load(const QString& key, QSize size) const;
  // Any thread may save and load, side by side.
  void Save(const QString& key, const QImage& image) const;

 private:
  std::filesystem::path PathOf(const QString& key) const;
  void Tidy() const;

  std::filesystem::path folder;
  std::string artVersion;
  mutable std::once_flag tidying;
  mutable std::atomic<int> written = 0;
};

}  // namespace baize
