// Sound through Qt Multimedia. Looking for an audio device can take long, so it begins with the first clip and
// happens, like all playing, on a thread of its own.
#pragma once

#include <QThread>
#include <functional>
#include <map>
#include <string>

#include "platform/audio.h"

namespace baize {

class DesktopAudio final : public Audio {
 public:
  ~DesktopAudio() override;

  std::optional<float> ClipLength(std::string_view clip) override;
  void SetVolume(float newVolume) override;
  void PlayOnce(std::string_view clip) override;
  void PlayBackground(std::string_view clip) override;
  void StopBackground() override;

 private:
  class Player;

  void Send(std::function<void(Player&)> order);

  QThread thread;
  Player* player = nullptr;  // lives and dies on the thread
  float volume = 1;
  std::map<std::string, std::optional<float>, std::less<>> lengths;
};

}  // namespace baize
