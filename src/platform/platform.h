// The platform that the process runs on. Whoever starts the process makes one, and every floor above reaches it through
// Platform::Current for as long as it lives.
#pragma once

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/frame_loop.h"
#include "platform/preferences.h"

namespace baize {

class Platform {
 public:
  Platform(Clock& clock, Preferences& preferences, Device& device, Audio& audio)
      : clock(clock), preferences(preferences), device(device), audio(audio), loop(clock, preferences) {
    current = this;
  }
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  ~Platform() {
    if (current == this) current = nullptr;
  }

  static Platform& Current() { return *current; }

  Clock& clock;
  Preferences& preferences;
  Device& device;
  Audio& audio;
  FrameLoop loop;

 private:
  static inline Platform* current = nullptr;
};

}  // namespace baize
