// One audio source, which plays short clips over each other and one background clip. A clip is named by its path under
// assets/. Failures are reported by exceptions.
#pragma once

#include <optional>
#include <string_view>

namespace baize {

class Audio {
 public:
  virtual ~Audio() = default;

  // In seconds; none when there is no such clip.
  virtual std::optional<float> ClipLength(std::string_view clip) = 0;
  // 0 to 1.
  virtual void SetVolume(float volume) = 0;
  virtual void PlayOnce(std::string_view clip) = 0;
  // Takes the place of the background clip that is playing.
  virtual void PlayBackground(std::string_view clip) = 0;
  virtual void StopBackground() = 0;
};

}  // namespace baize
