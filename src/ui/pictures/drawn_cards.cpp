#include "ui/pictures/drawn_cards.h"

#include <QCryptographicHash>
#include <array>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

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

bool Fits(const QImage& image) { return image.format() == FORMAT && image.bytesPerLine() == image.width() * 4; }

static_assert(std::string_view(MAGIC.data(), 3) == CardFiles::MAGIC_LETTERS);

}  // namespace

DrawnCards::DrawnCards(std::unique_ptr<const CardFiles> files, std::string artVersion, uint64_t mostBytes)
    : files(std::move(files)), artVersion(std::move(artVersion)), mostBytes(mostBytes) {}

std::string DrawnCards::NameOf(const QString& key) const {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(QByteArrayView(artVersion.data(), static_cast<qsizetype>(artVersion.size())));
  hash.addData(QByteArrayView(reinterpret_cast<const char*>(key.utf16()), key.size() * qsizetype(sizeof(char16_t))));
  return hash.result().toHex().toStdString() + std::string(CardFiles::ENDING);
}

// Read into memory of the image's own, where the sum is checked: another program may cut the file short or change it
// at any moment, which pixels that were still the file's pages would not survive.
std::optional<QImage> DrawnCards::Load(const QString& key, QSize size) const {
  if (size.isEmpty()) return std::nullopt;
  const qsizetype bytes = qsizetype{size.width()} * 4 * size.height();
  QImage image(size, FORMAT);
  if (image.isNull() || !Fits(image)) return std::nullopt;
  Header header;
  const std::array parts{std::as_writable_bytes(std::span(&header, 1)),
                         std::as_writable_bytes(std::span(image.bits(), static_cast<size_t>(bytes)))};
  if (!files->Read(NameOf(key), parts) || header.magic != MAGIC || header.width != quint32(size.width()) ||
      header.height != quint32(size.height()) || header.format != quint32(FORMAT) ||
      SumOf(image.constBits(), bytes) != header.sum) {
    return std::nullopt;
  }
  return image;
}

bool DrawnCards::Tidied() const {
  const std::lock_guard lock(tidying);
  if (!tidied) tidied = files->Tidy(mostBytes, stopping);
  return tidied;
}

// A disk that is nearly full is left to the game, whose moves may share it.
void DrawnCards::Save(const QString& key, const QImage& image) const {
  const auto bytes = sizeof(Header) + static_cast<uint64_t>(image.sizeInBytes());
  if (image.isNull() || !Fits(image) || written.fetch_add(bytes) + bytes > mostBytes / 2 || !Tidied()) return;
  const Header header{.width = quint32(image.width()),
                      .height = quint32(image.height()),
                      .format = quint32(FORMAT),
                      .sum = SumOf(image.constBits(), image.sizeInBytes())};
  const std::array parts{std::as_bytes(std::span(&header, 1)),
                         std::as_bytes(std::span(image.constBits(), static_cast<size_t>(image.sizeInBytes())))};
  files->Write(NameOf(key), parts, ROOM_LEFT);
}

void DrawnCards::StopTidying() const { stopping = true; }

}  // namespace baize
