/*
 * Drives the fade as a coroutine that works out the opacity from the elapsed engine time on each
 * pass, so a late frame does not lengthen the fade.
 */
#include "engine/toast.h"

#include <algorithm>
#include <utility>

#include "platform/platform.h"

namespace baize {
namespace {

// In seconds.
constexpr float TOAST_TIME = 4;
constexpr float FADE_IN_TIME = 0.5F;
constexpr float FADE_OUT_TIME = 1;

}  // namespace

void Toast::Show(std::string newText) {
  text = std::move(newText);
  fading = Fade();
}

Step Toast::Fade() {
  const Clock& clock = Platform::Current().clock;
  const Millis start = clock.EngineTime();
  for (;;) {
    const float age = std::chrono::duration<float>(clock.EngineTime() - start).count();
    // The lower ramp wins: at 0.25 s the rise gives 0.5, at 3.5 s the fall gives 0.5. From 4 s on
    // the clamp yields 0, so onChanged reports a hidden toast before the coroutine ends.
    opacity = std::clamp(std::min(age / FADE_IN_TIME, (TOAST_TIME - age) / FADE_OUT_TIME), 0.F, 1.F);
    if (onChanged) onChanged();
    if (age >= TOAST_TIME) co_return;
    // Nothing is drawn while it stands at full strength.
    if (opacity == 1) co_await Seconds(TOAST_TIME - FADE_OUT_TIME - age);
    co_await NextFrame();
  }
}

}  // namespace baize
