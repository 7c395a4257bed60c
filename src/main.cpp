// Reads the command line, builds the desktop platform and shows the first screen.
#include <malloc.h>
#include <sqlite3.h>

#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <iostream>
#include <optional>

#include "app/main_controller.h"
#include "app/online/online_link.h"
#include "build_settings.h"
#include "engine/game_factory.h"
#include "platform/desktop/files/card_cache.h"
#include "platform/desktop/files/private_folder.h"
#include "platform/desktop/qt/command_line.h"
#include "platform/desktop/qt/data_folder.h"
#include "platform/desktop/qt/desktop_application.h"
#include "platform/desktop/qt/desktop_audio.h"
#include "platform/desktop/qt/desktop_device.h"
#include "platform/desktop/qt/frame_driver.h"
#include "platform/desktop/sqlite/embedded_services.h"
#include "platform/desktop/sqlite/sqlite_preferences.h"
#include "platform/log.h"
#include "ui/app_window.h"
#include "ui/pictures/card_art.h"
#include "ui/scene.h"

namespace baize {
namespace {

constexpr int EXIT_USAGE = 2;
// By then the start's passing work (reading the screens, the first drawings) is over, and the threads that did it have
// ended.
constexpr std::chrono::milliseconds START_SETTLED{300};
constexpr std::chrono::milliseconds THREAD_IDLE{200};
static_assert(THREAD_IDLE < START_SETTLED, "the start's threads must have ended when its memory is returned");

// Gives back to the system the memory that the start used for a while. Faces drawn later make their parts again.
void ReturnStartMemory() {
  CardArt::ForgetPieces();
#ifdef __GLIBC__
  malloc_trim(0);
#endif
  DesktopDevice::ReturnAssetPages();
}

// Large pictures come and go, such as a table drawn anew at another size: each gets pages of its own, which go back to
// the system when it is freed. Left to itself, the allocator would raise this bound at the first such free and keep
// every later one in the heap for good.
void KeepLargePicturesApart() {
#ifdef __GLIBC__
  constexpr int LARGE_BYTES = 256 << 10;
  mallopt(M_MMAP_THRESHOLD, LARGE_BYTES);
#endif
}

// Drawing comes in bursts: at the start, and when the table changes size. A thread of Qt's pool that has had nothing to
// do for a moment ends, which gives back its stack and what its allocator kept for it; making one again takes a few
// microseconds.
void EndIdleThreads() { QThreadPool::globalInstance()->setExpiryTimeout(static_cast<int>(THREAD_IDLE.count())); }

// One line on standard error, which shows whatever it repeats from outside as text.
void Complain(std::string_view complaint) { Log(std::string(CommandLine::PROGRAM) + ": " + std::string(complaint)); }

// A key as it would be typed to open its game.
std::string AsTyped(std::string_view key) {
  std::string typed(key);
  for (char& letter : typed) {
    if (letter == ' ') letter = '_';
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return typed.find('\'') == std::string::npos ? typed : '"' + typed + '"';
}

// A name far longer than any game's is near none, and only its start is shown.
std::string NoSuchGame(std::string_view name) {
  constexpr size_t NEAREST = 4;
  constexpr size_t SHOWN = 80;
  const std::vector<std::string> nearest =
      name.size() <= SHOWN ? GameFactory::NearestGames(name, NEAREST) : std::vector<std::string>{};
  size_t shown = std::min(name.size(), SHOWN);
  // Not within a character.
  while (shown < name.size() && shown > 0 && (static_cast<unsigned char>(name[shown]) & 0xC0) == 0x80) --shown;
  std::string complaint =
      "there is no game called \"" + std::string(name.substr(0, shown)) + (shown < name.size() ? "...\"" : "\"");
  if (!nearest.empty()) complaint += nearest.size() == 1 ? "; the nearest is " : "; the nearest are ";
  for (size_t index = 0; index < nearest.size(); ++index) {
    if (index > 0) complaint += index + 1 == nearest.size() ? " and " : ", ";
    complaint += AsTyped(nearest[index]);
    const std::string shown = GameFactory::GetDisplayName(nearest[index]);
    if (shown != nearest[index]) complaint += " (" + shown + ")";
  }
  if (nearest.empty()) complaint += "; --help says how games are named";
  return complaint + ". The list of games opens instead";
}

// Each store connection's page cache grows a page at a time, rather than taking room for twenty pages at its first
// read: most of ours only ever read a few.
void KeepStoreCachesSmall() { sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0); }

// Several installations may share a services folder, so one that other users may change is theirs as much as ours:
// it is used as it is, and the player is told. A path that cannot be a folder is told at once.
void PrepareServicesFolder(const std::filesystem::path& folder) {
  if (PrivateFolder::Held(folder).Keeper() != FolderKeeper::PLAYER) {
    Log("Other users may change " + folder.string() + ": the accounts and cloud records there are shared with them");
  }
}

int Play(const CommandLine& line, char* programName) {
  KeepLargePicturesApart();
  EndIdleThreads();
  KeepStoreCachesSmall();
  const DesktopApplication application(programName);
  const DataFolder dataFolder(line.dataDir.value_or(DataFolder::DefaultPath()));
  if (line.servicesDir) PrepareServicesFolder(*line.servicesDir);

  SystemClock clock;
  SqlitePreferences preferences(dataFolder.path / "preferences.db");
  // The first frame waits for no disk: what the start stores is written after it.
  std::optional<Preferences::Transaction> startUp(std::in_place, preferences);
  AppWindow window(line.size);
  DesktopDevice device(window);
  // The cards drawn in one run are kept for the next in the device's cache folder.
  if (const std::optional<std::filesystem::path> cache = device.CacheFolder()) {
    CardArt::KeepOnDisk(std::make_unique<DesktopCardFiles>(*cache));
  }
  DesktopAudio audio;
  Platform platform(clock, preferences, device, audio);
  const FrameDriver driver(platform);

  MainController controller;
  const auto deliverLater = [&controller](std::function<void()> deliver) {
    QMetaObject::invokeMethod(&controller, std::move(deliver), Qt::QueuedConnection);
  };
  EmbeddedServices embedded({.folder = line.servicesDir.value_or(dataFolder.path), .onMainThread = deliverLater},
                            platform, controller.serviceSheets);
  const OnlineLink link(controller, embedded.Interfaces());
  if (!controller.StartDeepLinkGame(line.gameName)) {
    Complain(NoSuchGame(line.gameName));
  }
  const Scene scene(window, controller);
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &controller,
      [&startUp, &preferences] {
        startUp.reset();
        preferences.BeginUpkeep();
        QTimer::singleShot(START_SETTLED, ReturnStartMemory);
      },
      static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
  window.show();
  return QGuiApplication::exec();
}

int Run(std::span<char*> arguments) {
  const CommandLine line = CommandLine::Parse(arguments.subspan(1));
  if (!line.help && !line.version) return Play(line, arguments.front());
  if (line.help) std::cout << CommandLine::Usage();
  if (line.version) std::cout << build_settings::PRODUCT_NAME << " " BAIZE_VERSION "\n";
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace baize

int main(int argc, char** argv) {
  try {
    return baize::Run({argv, argv + argc});
  } catch (const std::exception& error) {
    baize::Complain(error.what());
    return dynamic_cast<const std::invalid_argument*>(&error) != nullptr ? baize::EXIT_USAGE : EXIT_FAILURE;
  }
}
