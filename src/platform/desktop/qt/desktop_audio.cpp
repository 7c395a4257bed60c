/*
 * Turns every playing order into a closure that runs on the sound thread, where the host object
 * loads the sound module and owns the player. The first clip to be played creates the host and
 * starts the thread; before that, a volume change is just remembered and a stop does nothing. Clip
 * lengths take another path: they are read on the caller's thread from the headers of the embedded
 * files, without the module.
 */
#include "platform/desktop/qt/desktop_audio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QtEndian>
#include <algorithm>
#include <memory>

#include "platform/desktop/sound/sound_player.h"
#include "platform/log.h"

namespace baize {
namespace {

QString ResourceOf(std::string_view clip) { return ":/assets/" + QString::fromUtf8(clip.data(), std::ssize(clip)); }

// The clips are plain PCM files with the shortest header.
std::optional<float> ReadLength(std::string_view clip) {
  constexpr int HEADER_SIZE = 44;
  constexpr int BYTE_RATE_OFFSET = 28;
  QFile file(ResourceOf(clip));
  if (!file.open(QFile::ReadOnly) || file.size() < HEADER_SIZE) return std::nullopt;
  // The byte rate says how many bytes of sound make one second, so a file of 88,244 bytes at
  // 44,100 bytes per second lasts (88,244 - 44) / 44,100 = 2 seconds.
  const auto byteRate = qFromLittleEndian<quint32>(file.read(HEADER_SIZE).constData() + BYTE_RATE_OFFSET);
  return static_cast<float>(file.size() - HEADER_SIZE) / static_cast<float>(byteRate);
}

// The module's place is known from the program's own folder.
std::unique_ptr<SoundPlayer> LoadPlayer() {
  QLibrary module(QCoreApplication::applicationDirPath() + "/" BAIZE_SOUND_MODULE);
  const auto make = reinterpret_cast<MakeSoundPlayer>(module.resolve(MAKE_SOUND_PLAYER));
  if (make == nullptr) {
    Log("No sound: " + module.errorString().toStdString());
    return nullptr;
  }
  return std::unique_ptr<SoundPlayer>(make());
}

}  // namespace

bool SoundServerMayListen(const QProcessEnvironment& environment) {
  if (!environment.value("PULSE_SERVER").isEmpty()) return true;
  QStringList sockets{"/run/pulse/native"};
  if (const QString own = environment.value("PULSE_RUNTIME_PATH"); !own.isEmpty()) sockets << own + "/native";
  if (const QString runtime = environment.value("XDG_RUNTIME_DIR"); !runtime.isEmpty()) {
    sockets << runtime + "/pulse/native";
  } else {
    // Without a runtime folder the server keeps its socket in one named by the machine, under the user's settings.
    // Matched by hand: a name filter would load the regular expression engine for this alone.
    const QDir settings(environment.value("HOME") + "/.config/pulse");
    for (const QString& folder : settings.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      if (folder.endsWith(u"-runtime")) sockets << settings.filePath(folder + "/native");
    }
  }
  return std::ranges::any_of(sockets, [](const QString& socket) { return QFileInfo::exists(socket); });
}

class DesktopAudio::Host final : public QObject {
 public:
  // None when there is no sound module, or nothing to play on yet.
  SoundPlayer* Player() {
    if (!loaded && SoundServerMayListen(QProcessEnvironment::systemEnvironment())) {
      player = LoadPlayer();
      // Set even if loading failed, so a module that cannot be loaded is tried and logged once.
      // While no server is found it stays false, and the next order looks again.
      loaded = true;
    }
    return player.get();
  }

 private:
  bool loaded = false;
  std::unique_ptr<SoundPlayer> player;
};

// Leaving the thread's loop emits finished, which deletes the host, and with it the player, on the
// thread they belong to. The wait lets that happen before the members go. If no clip was ever
// played, the thread never ran and both calls return at once.
DesktopAudio::~DesktopAudio() {
  thread.quit();
  thread.wait();
}

std::optional<float> DesktopAudio::ClipLength(std::string_view clip) {
  const auto known = lengths.find(clip);
  // A length that could not be read is kept as well, as an empty optional, so the file is opened
  // once per clip name.
  return known != lengths.end() ? known->second : lengths[std::string(clip)] = ReadLength(clip);
}

void DesktopAudio::SetVolume(float newVolume) {
  volume = newVolume;
  if (host != nullptr) Send([newVolume](SoundPlayer& player) { player.SetVolume(newVolume); });
}

void DesktopAudio::PlayOnce(std::string_view clip) {
  // The name is a view that may be gone when the order runs, so the closure owns the finished path
  // and the volume of this moment.
  Send([resource = ResourceOf(clip), volume = volume](SoundPlayer& player) { player.PlayOnce(resource, volume); });
}

void DesktopAudio::PlayBackground(std::string_view clip) {
  Send(
      [resource = ResourceOf(clip), volume = volume](SoundPlayer& player) { player.PlayBackground(resource, volume); });
}

void DesktopAudio::StopBackground() {
  if (host != nullptr) Send(&SoundPlayer::StopBackground);
}

void DesktopAudio::Send(std::function<void(SoundPlayer&)> order) {
  if (host == nullptr) {
    host = new Host;
    host->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, host, &QObject::deleteLater);
    thread.start();
  }
  // The host lives on the sound thread, so the closure is queued there and orders run in the
  // sequence they were sent. An order that finds no player is dropped, not kept for later.
  QMetaObject::invokeMethod(host, [host = host, order = std::move(order)] {
    if (SoundPlayer* player = host->Player()) order(*player);
  });
}

}  // namespace baize
