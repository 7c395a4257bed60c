/*
 * Times frame after frame in an endless coroutine and publishes a smoothed rate as text.
 */
#include "app/frame_rate.h"

#include "core/numbers.h"
#include "platform/platform.h"

namespace baize {

Step FrameRate::Measure() {
  constexpr float WEIGHT_OF_PAST = 0.9F;
  constexpr float WEIGHT_OF_LAST = 0.1F;
  const Clock& clock = Platform::Current().clock;
  float frameTime = 0.1F;
  for (;;) {
    const Millis start = clock.EngineTime();
    co_await NextFrame();
    const std::chrono::duration<float> lastFrame = clock.EngineTime() - start;
    // One slow frame barely moves the text: from 0.1 s, a frame of 0.02 s gives 0.09 + 0.002 =
    // 0.092 s, shown as 11.
    frameTime = frameTime * WEIGHT_OF_PAST + lastFrame.count() * WEIGHT_OF_LAST;
    text = "FPS:" + QString::number(RoundEven(1 / frameTime));
    emit changed();
  }
}

}  // namespace baize
