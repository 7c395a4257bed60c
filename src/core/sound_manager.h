// The one sound player. It keeps to the player's options, and a failing audio device costs only a line in the log.
#pragma once

namespace baize {

class SoundManager {
 public:
  enum class Sound { None = -1, Deal, Move, Win, Explode, Jingle, Harp, Spooky, Irish, Boing };

  // 0 to 10.
  static void SetVolume(int volume);
  // Both answer the clip's length in seconds, also while sounds are off; 0 when there is no clip.
  static float PlaySound(Sound sound);
  static float PlayBackground(Sound sound);
  static void StopBackground();
};

}  // namespace baize
