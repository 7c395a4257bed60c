// Sound through the sound module, which is loaded with the first clip. Loading it and looking for an audio device can
// take long, so they happen, like all playing, on a thread of its own.
#pragma once

#include <QProcessEnvironment>
#include <QThread>
#include <functional>
#include <map>
#include <string>

#include "platform/audio.h"

namespace baize {

class SoundPlayer;

// Whether a sound server may be listening, by the places where its clients look for it: the server that the
// environment names, or a socket in the user's or the system's runtime folder. Without one the sound module would find
// no device, so it is not loaded until one appears.
bool SoundServerMayListen(const QProcessEnvironment& environment);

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
