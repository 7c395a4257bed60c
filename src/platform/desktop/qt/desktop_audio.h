// Sound through the sound module, which is loaded with the first clip. Loading it and looking for an audio device can
// take long, so they happen, like all playing, on a thread of its own.
#pragma once

#include <QThread>
#include <functional>
#include <map>
#include <string>

#include "platform/audio.h"

namespace baize {

class SoundPlayer;

class DesktopAudio final : public Audio {
 public:
  ~DesktopAudio() override;

  std::optional<float> ClipLength(std::string_view clip) override;
  void SetVolume(float newVolume) override;
  void PlayOnce(std::string_view clip) override;
  void PlayBackground(std::string_view clip) override;
  void StopBackground() override;

 private:
  class Host;

  void Send(std::function<void(SoundPlayer&)> order);

  QThread thread;
  Host* host = nullptr;  // lives and dies on the thread
  float volume = 1;
  std::map<std::string, std::optional<float>, std::less<>> lengths;
};

}  // namespace baize
