/*
 * Turns a style's base values into screen values. Only the size shrinks in a small view: 48
 * becomes 60 pixels, or 36 when small, while a speed of 100 becomes 125 in both.
 */
#include "engine/celebration/reward_style.h"

#include "core/numbers.h"

namespace baize {

RewardStyle RewardStyle::Scaled(bool smallView) const {
  constexpr float SMALL_VIEW_SCALE = 0.6F;
  const float sizeScale = DENSITY * (smallView ? SMALL_VIEW_SCALE : 1);
  RewardStyle scaled = *this;
  scaled.size = {size.width * sizeScale, size.height * sizeScale};
  scaled.targetSpeed = RoundEven(targetSpeed * DENSITY);
  scaled.accel = {accel.x * DENSITY, accel.y * DENSITY};
  scaled.sway = RoundEven(sway * DENSITY);
  scaled.jitter = RoundEven(jitter * DENSITY);
  return scaled;
}

}  // namespace baize
