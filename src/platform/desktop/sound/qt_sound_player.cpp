// The sound module: clips through Qt Multimedia.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include "platform/desktop/sound/sound_player.h"

namespace baize {
namespace {

// Voices are children of the player: that is how they are found again for reuse and volume
// changes, and why they are deleted with it.
class QtSoundPlayer final : public QObject, public SoundPlayer {
 public:
  void PlayOnce(const QString& resource, float volume) override { Play(resource, volume); }

  void PlayBackground(const QString& resource, float volume) override {
    StopBackground();
    background = Play(resource, volume);
  }

  void SetVolume(float volume) override {
    for (QSoundEffect* voice : findChildren<QSoundEffect*>()) voice->setVolume(volume);
  }

  void StopBackground() override {
    if (background != nullptr) std::exchange(background, nullptr)->stop();
  }

 private:
  // How often one clip can sound over itself.
  static constexpr int MAX_VOICES = 4;

  // None when there is nothing to play it on.
  QSoundEffect* Play(const QString& resource, float volume) {
    if (QMediaDevices::defaultAudioOutput().isNull()) return nullptr;
    // The path begins with a colon, so ":/assets/a.wav" becomes the URL "qrc:/assets/a.wav".
    QSoundEffect& voice = VoiceFor(QUrl("qrc" + resource));
    voice.setVolume(volume);
    voice.play();
    return &voice;
  }

  QSoundEffect& VoiceFor(const QUrl& source) {
    int busy = 0;
    for (QSoundEffect* voice : findChildren<QSoundEffect*>()) {
      // An idle voice of this clip is reused at once. Playing ones are counted, and the fourth is
      // handed out although it is still busy, so a clip never gets a fifth voice. Voices of other
      // clips do not count.
      if (voice->source() == source && (!voice->isPlaying() || ++busy == MAX_VOICES)) return *voice;
    }
    auto* voice = new QSoundEffect(this);
    voice->setSource(source);
    return *voice;
  }

  QSoundEffect* background = nullptr;
};

}  // namespace
}  // namespace baize

extern "C" Q_DECL_EXPORT baize::SoundPlayer* baize_make_sound_player() { return new baize::QtSoundPlayer; }
