/*
 * Turns a Sound into its clip and hands it to the platform's audio. PlaySound and PlayBackground
 * share Play and differ only in the Audio method they pass to it and the words they log.
 */
#include "core/sound_manager.h"

#include <array>
#include <exception>
#include <string>

#include "core/game_options.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace baize {
namespace {

// In the order of SoundManager::Sound from Deal = 0, since Play uses the enum's value as the
// index.
constexpr std::array CLIPS{"sounds/deal.wav",    "sounds/move.wav",   "sounds/win.wav",
                           "sounds/explode.wav", "sounds/jingle.wav", "sounds/harp.wav",
                           "sounds/spooky.wav",  "sounds/irish.wav",  "sounds/boing.wav"};

float Play(SoundManager::Sound sound, void (Audio::*play)(std::string_view), const char* failure) {
  // None is -1 and must not reach the index into CLIPS.
  if (sound == SoundManager::Sound::None) return 0;
  try {
    Audio& audio = Platform::Current().audio;
    const std::string_view clip = CLIPS[static_cast<size_t>(sound)];
    const std::optional<float> length = audio.ClipLength(clip);
    // The length is asked for even with sounds off, so the answer does not depend on that option.
    // A clip without a length is not played.
    if (length && GameOptions::soundEffects) (audio.*play)(clip);
    return length.value_or(0);
  } catch (const std::exception& error) {
    Log(std::string(failure) + error.what());
    return 0;
  }
}

}  // namespace

void SoundManager::SetVolume(int volume) {
  // Volume 7 becomes 0.7; without the cast the integer division would give 0.
  Platform::Current().audio.SetVolume(static_cast<float>(volume) / GameOptions::MAX_VOLUME);
}

float SoundManager::PlaySound(Sound sound) { return Play(sound, &Audio::PlayOnce, "PlaySound failure: "); }

float SoundManager::PlayBackground(Sound sound) {
  return Play(sound, &Audio::PlayBackground, "PlayBackground failure: ");
}

void SoundManager::StopBackground() {
  try {
    Platform::Current().audio.StopBackground();
  } catch (const std::exception& error) {
    Log(std::string("StopBackground failure: ") + error.what());
  }
}

}  // namespace baize
