#include "platform/desktop/qt/desktop_device.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <QScreen>
#include <QUrl>

#include "platform/desktop/files/card_cache.h"
#include "platform/desktop/files/home_folders.h"

namespace baize {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

QString AssetPath(const QString& path) { return ":/assets/" + path; }

}  // namespace

ScreenMetrics DesktopDevice::Screen() const {
  const QScreen* screen = window.screen();
  return {.width = window.width(),
          .height = window.height(),
          .dpi = screen != nullptr ? static_cast<float>(screen->physicalDotsPerInch()) : 0};
}

std::string DesktopDevice::Language() const { return QLocale::system().uiLanguages().value(0).toStdString(); }

std::string DesktopDevice::Region() const {
  return QLocale::territoryToCode(QLocale::system().territory()).toStdString();
}

bool DesktopDevice::SortsBefore(std::string_view first, std::string_view second) const {
  if (!names) names.emplace(QLocale::system());
  return names->Before(first, second);
}

// The online services are embedded, so they can always be reached.
bool DesktopDevice::HasNetwork() const { return true; }

std::optional<std::string> DesktopDevice::ReadAsset(std::string_view path) const {
  QFile file(AssetPath(Text(path)));
  if (!file.open(QFile::ReadOnly)) return std::nullopt;
  return file.readAll().toStdString();
}

// Each folder of assets is one block of the program file, from its first file to its last.
void DesktopDevice::ReturnAssetPages() {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  for (const QString& folder : QDir(AssetPath({})).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    uintptr_t from = UINTPTR_MAX;
    uintptr_t to = 0;
    for (QDirIterator file(AssetPath(folder), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
      const QResource resource(file.next());
      if (resource.compressionAlgorithm() != QResource::NoCompression) continue;
      const auto at = reinterpret_cast<uintptr_t>(resource.data());
      from = std::min(from, at);
      to = std::max(to, at + static_cast<uintptr_t>(resource.size()));
    }
    // Only the block's own pages: what lies beside it is other data of the program.
    from = (from + page - 1) & ~(page - 1);
    to &= ~(page - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
  }
}

// Where there is no home folder, cards are drawn anew each time.
std::optional<std::filesystem::path> DesktopDevice::CacheFolder() const {
  try {
    return HomeFolders::Cache() / "baize";
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void DesktopDevice::OpenUrl(std::string_view url) { QDesktopServices::openUrl(QUrl(Text(url))); }

// Only what the program wrote there, and never through a link: the folder may hold what is not ours.
void DesktopDevice::ClearCache() {
  if (const std::optional<std::filesystem::path> folder = CacheFolder()) CardCache::Clear(*folder);
}

void DesktopDevice::Quit() { QCoreApplication::exit(); }

}  // namespace baize
