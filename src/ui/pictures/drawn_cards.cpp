#include "ui/pictures/drawn_cards.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace baize {
namespace {

constexpr std::array<char, 4> MAGIC{'B', 'Z', 'C', '2'};
constexpr QImage::Format FORMAT = QImage::Format_ARGB32_Premultiplied;

// Before the pixels, which are stored line after line with nothing between.
struct Header {
  std::array<char, 4> magic = MAGIC;
  quint32 width = 0;
  quint32 height = 0;
  quint32 format = 0;
  quint64 sum = 0;
};

// Quick enough to read a whole image by, and it changes with any changed word. Four sums take turns over the words, so
// that the processor works on them side by side, and are then folded into one.
quint64 SumOf(const uchar* bytes, qsizetype size) {
  constexpr quint64 PRIME = 0x100000001b3ULL;
  const auto step = [](quint64 sum, const uchar* at) {
    quint64 word = 0;
    std::memcpy(&word, at, sizeof(word));
    sum = (sum ^ word) * PRIME;
    return sum ^ (sum >> 29);
  };
  quint64 first = 0xcbf29ce484222325ULL;
  quint64 second = 0x84222325cbf29ce4ULL;
  quint64 third = 0x9ce484222325cbf2ULL;
  quint64 fourth = 0x2325cbf29ce48422ULL;
  qsizetype at = 0;
  for (; at + 32 <= size; at += 32) {
    first = step(first, bytes + at);
    second = step(second, bytes + at + 8);
    third = step(third, bytes + at + 16);
    fourth = step(fourth, bytes + at + 24);
  }
  quint64 sum = 0xcbf29ce484222325ULL;
  for (const quint64 part : {first, second, third, fourth}) sum = (sum ^ part) * PRIME;
  for (; at < size; ++at) sum = (sum ^ bytes[at]) * PRIME;
  return sum;
}

struct Mapping {
  void* start;
  size_t length;
};

bool Fits(const QImage& image) { return image.format() == FORMAT && image.bytesPerLine() == image.width() * 4; }

}  // namespace

DrawnCards::DrawnCards(const std::filesystem::path& folder, std::string artVersion)
    : folder(folder / "cards"), artVersion(std::move(artVersion)) {}

std::filesystem::path DrawnCards::PathOf(const QString& key) const {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(QByteArrayView(artVersion.data(), static_cast<qsizetype>(artVersion.size())));
  hash.addData(QByteArrayView(reinterpret_cast<const char*>(key.utf16()), key.size() * qsizetype(sizeof(char16_t))));
  return folder / (hash.result().toHex().toStdString() + ".card");
}

// Mapped rather than read, so that the pixels are the file's own pages and need neither fresh memory nor a copy, which
// at the start cost more than the rest of a load. A file is only ever replaced whole or removed, never rewritten in
// place, so a mapping stays whole for as long as its image lives.
std::optional<QImage> DrawnCards::Load(const QString& key, QSize size) const {
  if (size.isEmpty()) return std::nullopt;
  const qsizetype bytes = qsizetype{size.width()} * 4 * size.height();
  const auto length = static_cast<size_t>(qsizetype{sizeof(Header)} + bytes);
  const int file = ::open(PathOf(key).c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  struct stat status {};
  const bool whole = fstat(file, &status) == 0 && static_cast<size_t>(status.st_size) == length;
  void* mapped = whole ? mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0) : MAP_FAILED;
  ::close(file);
  if (mapped == MAP_FAILED) return std::nullopt;
  Header header;
  std::memcpy(&header, mapped, sizeof(header));
  const uchar* pixels = static_cast<const uchar*>(mapped) + sizeof(Header);
  if (header.magic != MAGIC || header.width != quint32(size.width()) || header.height != quint32(size.height()) ||
      header.format != quint32(FORMAT) || SumOf(pixels, bytes) != header.sum) {
    munmap(mapped, length);
    return std::nullopt;
  }
  auto* mapping = new Mapping{mapped, length};
  const auto unmap = [](void* kept) {
    const std::unique_ptr<Mapping> mapping(static_cast<Mapping*>(kept));
    munmap(mapping->start, mapping->length);
  };
  return QImage(pixels, size.width(), size.height(), size.width() * 4, FORMAT, unmap, mapping);
}

// Written beside its place and then renamed over it, so that a reader finds the old file or the new one, whole. It is
// not synced: a file that a crash of the system leaves short or damaged is passed over at load like any other.
void DrawnCards::Save(const QString& key, const QImage& image) const {
  if (image.isNull() || !Fits(image) || written++ >= MOST_FILES / 2) return;
  std::call_once(tidying, [this] { Tidy(); });
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path path = PathOf(key);
  std::string draft = path.string() + ".XXXXXX";
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  if (file < 0) return;
  const Header header{.width = quint32(image.width()),
                      .height = quint32(image.height()),
                      .format = quint32(FORMAT),
                      .sum = SumOf(image.constBits(), image.sizeInBytes())};
  const auto pixels = static_cast<size_t>(image.sizeInBytes());
  const bool whole = write(file, &header, sizeof(header)) == ssize_t{sizeof(header)} &&
                     write(file, image.constBits(), pixels) == static_cast<ssize_t>(pixels);
  const bool closed = ::close(file) == 0;
  if (!whole || !closed || std::rename(draft.c_str(), path.c_str()) != 0) std::filesystem::remove(draft, ignored);
}

// Images of every size that the window has had, and of art that has since changed, would pile up.
void DrawnCards::Tidy() const {
  std::error_code error;
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code timeError;
    const auto time = entry->last_write_time(timeError);
    if (!timeError) files.emplace_back(time, entry->path());
  }
  if (files.size() <= size_t{MOST_FILES}) return;
  std::ranges::sort(files);
  for (size_t index = 0; index < files.size() / 2; ++index) std::filesystem::remove(files[index].second, error);
}

}  // namespace baize
