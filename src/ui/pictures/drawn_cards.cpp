#include "ui/pictures/drawn_cards.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/desktop/files/card_cache.h"
#include "platform/desktop/files/descriptor.h"
#include "platform/desktop/files/private_folder.h"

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

// Made files are the user's alone, whatever the umask, as the desktop's cache folders are.
constexpr mode_t FILE_MODE = 0600;
// A draft is written in a moment; one older than this was left by a run that was killed as it wrote.
constexpr std::chrono::minutes DRAFT_LEFT{10};

static_assert(std::string_view(MAGIC.data(), 3) == CardCache::MAGIC_LETTERS);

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

constexpr int FOLDER_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

bool WriteWhole(int file, const Header& header, const QImage& image) {
  const auto pixels = static_cast<size_t>(image.sizeInBytes());
  std::array<iovec, 2> parts{
      {{const_cast<Header*>(&header), sizeof(header)}, {const_cast<uchar*>(image.constBits()), pixels}}};
  return ::writev(file, parts.data(), parts.size()) == static_cast<ssize_t>(sizeof(header) + pixels);
}

}  // namespace

DrawnCards::DrawnCards(const std::filesystem::path& folder, std::string artVersion, FreeSpace freeSpace,
                       uint64_t mostBytes)
    : folder(folder), artVersion(std::move(artVersion)), freeSpace(std::move(freeSpace)), mostBytes(mostBytes) {}

std::string DrawnCards::NameOf(const QString& key) const {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(QByteArrayView(artVersion.data(), static_cast<qsizetype>(artVersion.size())));
  hash.addData(QByteArrayView(reinterpret_cast<const char*>(key.utf16()), key.size() * qsizetype(sizeof(char16_t))));
  return hash.result().toHex().toStdString() + std::string(CardCache::ENDING);
}

int DrawnCards::OpenFolder(bool make) const { return CardCache::OpenCards(folder, make); }

// Read into memory of the image's own, where the sum is checked: another program may cut the file short or change it
// at any moment, which pixels that were still the file's pages would not survive.
std::optional<QImage> DrawnCards::Load(const QString& key, QSize size) const {
  if (size.isEmpty()) return std::nullopt;
  const Descriptor cards(OpenFolder(false));
  if (!cards) return std::nullopt;
  struct stat status {};
  const Descriptor file(OpenPlainFile(cards.Get(), NameOf(key).c_str(), status));
  const qsizetype bytes = qsizetype{size.width()} * 4 * size.height();
  if (!file || status.st_size != off_t{sizeof(Header)} + bytes) return std::nullopt;
  QImage image(size, FORMAT);
  if (image.isNull() || !Fits(image)) return std::nullopt;
  Header header;
  std::array<iovec, 2> parts{{{&header, sizeof(header)}, {image.bits(), static_cast<size_t>(bytes)}}};
  if (::readv(file.Get(), parts.data(), parts.size()) != status.st_size || header.magic != MAGIC ||
      header.width != quint32(size.width()) || header.height != quint32(size.height()) ||
      header.format != quint32(FORMAT) || SumOf(image.constBits(), bytes) != header.sum) {
    return std::nullopt;
  }
  return image;
}

// Written beside its place and then renamed over it, so that a reader finds the old file or the new one, whole. It is
// not synced: a file that a crash of the system leaves short or damaged is passed over at load like any other. A disk
// that is nearly full is left to the game, whose moves may share it.
void DrawnCards::Save(const QString& key, const QImage& image) const {
  const auto bytes = sizeof(Header) + static_cast<uint64_t>(image.sizeInBytes());
  if (image.isNull() || !Fits(image) || written.fetch_add(bytes) + bytes > mostBytes / 2) return;
  const Descriptor cards(OpenFolder(true));
  if (!cards) return;
  std::call_once(tidying, [&] { Tidy(cards.Get()); });
  if (freeSpace(cards.Get()) < ROOM_LEFT + bytes) return;
  const Header header{.width = quint32(image.width()),
                      .height = quint32(image.height()),
                      .format = quint32(FORMAT),
                      .sum = SumOf(image.constBits(), image.sizeInBytes())};
  const std::string name = NameOf(key);
  std::string draft;
  int opened = -1;
  for (int attempt = 0; opened < 0 && attempt < 4; ++attempt) {
    draft = name + "." + DraftMark();
    opened = ::openat(cards.Get(), draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, FILE_MODE);
    if (opened < 0 && errno != EEXIST) return;
  }
  const Descriptor file(opened);
  if (!file) return;
  const bool whole = fchmod(file.Get(), FILE_MODE) == 0 && WriteWhole(file.Get(), header, image);
  if (!whole || ::renameat(cards.Get(), draft.c_str(), cards.Get(), name.c_str()) != 0) {
    ::unlinkat(cards.Get(), draft.c_str(), 0);
  }
}

void DrawnCards::StopTidying() const { stopping = true; }

uint64_t DrawnCards::DiskFreeSpace(int folder) { return baize::FreeSpace(folder); }

// Images of every size that the window has had, and of art that has since changed, would pile up. Only what this cache
// wrote is counted and removed: plain files in its own folder, with names of its form, that begin with its header;
// and the drafts that a killed run left. It can take a while in a crowded folder, so it stops between files when the
// program ends.
void DrawnCards::Tidy(int cards) const {
  const int listed = ::openat(cards, ".", FOLDER_FLAGS);
  DIR* const entries = listed >= 0 ? fdopendir(listed) : nullptr;
  if (entries == nullptr) {
    if (listed >= 0) ::close(listed);
    return;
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
        fstatat(cards, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)) {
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
    if (!stopping && CardCache::IsOurFile(cards, draft.c_str())) ::unlinkat(cards, draft.c_str(), 0);
  }
  uint64_t total = 0;
  for (const Found& file : files) total += file.bytes;
  if (stopping || total <= mostBytes) return;
  std::ranges::sort(files, {}, &Found::time);
  for (const Found& file : files) {
    if (stopping || total <= mostBytes / 2) break;
    // What another program left under such a name is not ours to count.
    if (!CardCache::IsOurFile(cards, file.name.c_str()) || ::unlinkat(cards, file.name.c_str(), 0) == 0) {
      total -= file.bytes;
    }
  }
}

}  // namespace baize
