// How one kind of picture in the win celebration appears and moves. Lengths are pixels, times seconds, y downward.
#pragma once

#include "core/geometry.h"

namespace baize {

struct RewardStyle {
  static constexpr int BASE_SIZE = 48;
  static constexpr int BASE_SPEED = 100;
  static constexpr int BASE_GRAVITY = 100;
  static constexpr int BASE_JITTER = 4;
  static constexpr int BASE_SWAY = 100;
  static constexpr float DENSITY = 1.25F;

  enum class SpawnPos { Top, Inside, Sides };
  enum class Bounce { None, All, Bottom };
  // Start and Minimal keep the angle drawn at the spawn; Slow and Fast roll with the horizontal motion.
  enum class Rotate { None, Start, Minimal, Slow, Fast };
  enum class AutoFlip { None, LeftDir, OddIdx };

  Size size{BASE_SIZE, BASE_SIZE};
  SpawnPos spawnPos = SpawnPos::Top;
  int spawnDelay = 0;  // the mean wait of an idle item
  int targetSpeed = BASE_SPEED;
  Point accel{};
  int sway = 0;
  int jitter = BASE_JITTER;
  bool limitSpeed = true;  // keeps the speed between targetSpeed and twice that
  Bounce bounce = Bounce::None;
  Rotate rotate = Rotate::None;
  AutoFlip autoFlip = AutoFlip::None;
  bool explode = false;

  // Styles are written in base values; this gives the ones that are used on screen.
  RewardStyle Scaled(bool smallView) const;
};

}  // namespace baize
