#include "platform/desktop/qt/desktop_audio.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QtEndian>

namespace baize {
namespace {

QString ResourceOf(std::string_view clip) { return ":/assets/" + QString::fromUtf8(clip.data(), std::ssize(clip)); }

// The clips are plain PCM files with the shortest header.
std::optional<float> ReadLength(std::string_view clip) {
  constexpr int HEADER_SIZE = 44;
  constexpr int BYTE_RATE_OFFSET = 28;
  QFile file(ResourceOf(clip));
  if (!file.open(QFile::ReadOnly) || file.size() < HEADER_SIZE) return std::nullopt;
  const auto byteRate = qFromLittleEndian<quint32>(file.read(HEADER_SIZE).constData() + BYTE_RATE_OFFSET);
  return static_cast<float>(file.size() - HEADER_SIZE) / static_cast<float>(byteRate);
}

}  // namespace

class DesktopAudio::Player final : public QObject {
 public:
  // None when there is nothing to play it on.
  QSoundEffect* Play(const QString& resource, float volume) {
    if (QMediaDevices::defaultAudioOutput().isNull()) return nullptr;
    QSoundEffect& voice = VoiceFor(QUrl("qrc" + resource));
    voice.setVolume(volume);
    voice.play();
    return &voice;
  }

  void SetVolume(float volume) const {
    for (QSoundEffect* voice : findChildren<QSoundEffect*>()) voice->setVolume(volume);
  }

  void StopBackground() {
    if (background != nullptr) std::exchange(background, nullptr)->stop();
  }

  QSoundEffect* background = nullptr;

 private:
  // How often one clip can sound over itself.
  static constexpr int MAX_VOICES = 4;

  QSoundEffect& VoiceFor(const QUrl& source) {
    int busy = 0;
    for (QSoundEffect* voice : findChildren<QSoundEffect*>()) {
      if (voice->source() == source && (!voice->isPlaying() || ++busy == MAX_VOICES)) return *voice;
    }
    auto* voice = new QSoundEffect(this);
    voice->setSource(source);
    return *voice;
  }
};

DesktopAudio::~DesktopAudio() {
  thread.quit();
  thread.wait();
}

std::optional<float> DesktopAudio::ClipLength(std::string_view clip) {
  const auto known = lengths.find(clip);
  return known != lengths.end() ? known->second : lengths[std::string(clip)] = ReadLength(clip);
}

void DesktopAudio::SetVolume(float newVolume) {
  volume = newVolume;
  if (player != nullptr) Send([newVolume](Player& player) { player.SetVolume(newVolume); });
}

void DesktopAudio::PlayOnce(std::string_view clip) {
  Send([resource = ResourceOf(clip), volume = volume](Player& player) { player.Play(resource, volume); });
}

void DesktopAudio::PlayBackground(std::string_view clip) {
  Send([resource = ResourceOf(clip), volume = volume](Player& player) {
    player.StopBackground();
    player.background = player.Play(resource, volume);
  });
}

void DesktopAudio::StopBackground() {
  if (player != nullptr) Send(&Player::StopBackground);
}

void DesktopAudio::Send(std::function<void(Player&)> order) {
  if (player == nullptr) {
    player = new Player;
    player->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, player, &QObject::deleteLater);
    thread.start();
  }
  QMetaObject::invokeMethod(player, [player = player, order = std::move(order)] { order(*player); });
}

}  // namespace baize
