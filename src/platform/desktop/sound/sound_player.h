// What the program asks of its sound module. The module holds Qt Multimedia, the sound server's library and the codecs,
// and is loaded only when the first clip is played, so that a start does not wait for them. A player lives and dies
// on the thread that made it.
#pragma once

#include <QString>

namespace baize {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;

  // A resource path, as ":/assets/sounds/deal.wav"; the volume is 0 to 1.
  virtual void PlayOnce(const QString& resource, float volume) = 0;
  virtual void PlayBackground(const QString& resource, float volume) = 0;
  virtual void SetVolume(float volume) = 0;
  virtual void StopBackground() = 0;
};

// The module's one entry. The caller owns the player.
using MakeSoundPlayer = SoundPlayer* (*)();
constexpr const char* MAKE_SOUND_PLAYER = "baize_make_sound_player";

}  // namespace baize
