/*
 * Moves one picture through its life. While idle, an item draws a random number each frame in
 * CheckSpawn; once active it moves and, as its style asks, explodes, bounces or changes frames,
 * until CheckExplode or CheckBounds makes it idle again. Picture reads the state that OnTick
 * leaves.
 */
#include "engine/celebration/reward_item.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "platform/random.h"

namespace baize {
namespace {

using SpawnPos = RewardStyle::SpawnPos;
using Bounce = RewardStyle::Bounce;
using Rotate = RewardStyle::Rotate;
using AutoFlip = RewardStyle::AutoFlip;

// From -reach up to, but not including, reach.
int RandomWithin(int reach) { return RandomInt(2 * reach) - reach; }

// The halving cuts toward zero: a jitter of 5 draws -5 to 5 and gives -2 to 2.
int Nudge(int jitter) { return (RandomInt(2 * jitter + 1) - jitter) / 2; }

}  // namespace

void RewardItem::OnTick(Size area, int cycle, float dt) {
  if (!active) CheckSpawn(area, dt);
  if (!active) return;
  MovePos(cycle, dt);
  if (style.explode) CheckExplode(dt);
  // Bouncing must come before CheckBounds, which looks at the direction of the speed: an item
  // turned back here does not count as gone.
  if (style.bounce != Bounce::None && !skipBounce) CheckBounce(area);
  CheckBounds(area);
  if (active && spriteSeq) CheckSprite(cycle);
}

RewardPicture RewardItem::Picture() const {
  const bool flipped =
      (style.autoFlip == AutoFlip::LeftDir && vel.x < 0) || (style.autoFlip == AutoFlip::OddIdx && idx % 2 == 1);
  return {sprites.Asset(currSprite), pos, style.size, drawScale, -rotateZ, flipped};
}

void RewardItem::CheckSpawn(Size area, float dt) {
  // The chance is one in spawnDelay / dt: for 10 s and frames of 0.02 s, one in 500, so the mean
  // wait is 10 s whatever the frame rate.
  if (RandomInt(RoundEven(style.spawnDelay / dt)) != 0) return;
  switch (style.spawnPos) {
    case SpawnPos::Top:
      SpawnAtTop(area);
      break;
    case SpawnPos::Inside:
      SpawnInside(area);
      break;
    case SpawnPos::Sides:
      SpawnAtSide(area);
      break;
  }
  drawScale = style.explode ? 0.1F : 1;
  if (style.rotate != Rotate::None) rotateZ = RandomWithin(style.rotate == Rotate::Minimal ? 60 : 180);
  skipBounce = false;
  active = true;
  if (style.explode) SoundManager::PlaySound(SoundManager::Sound::Explode);
}

void RewardItem::SpawnAtTop(Size area) {
  const int halfSpeed = style.targetSpeed / 2;
  vel.x = RandomWithin(style.targetSpeed);
  vel.y = RandomInt(halfSpeed) + halfSpeed;
  // What has no weight may as well rise from the bottom.
  if (style.accel.y == 0 && RandomInt(2) == 1) vel.y = -vel.y;
  const int spread = static_cast<int>(style.bounce == Bounce::All ? area.width / 2 : area.width);
  const int offCentre = RandomInt(spread) - spread / 2;
  pos.x = (area.width - style.size.width) / 2 + offCentre;
  pos.y = vel.y > 0 ? -style.size.height : area.height;
}

void RewardItem::SpawnInside(Size area) {
  vel = {};
  pos.x = style.size.width / 2 + RandomInt(static_cast<int>(area.width - style.size.width));
  pos.y = style.size.height / 2 + RandomInt(static_cast<int>(area.height - style.size.height));
}

void RewardItem::SpawnAtSide(Size area) {
  const bool bounces = style.bounce != Bounce::None;
  // A free ball crosses a narrow area more slowly, so that it has time to bounce.
  const float speed = style.targetSpeed * (style.limitSpeed ? 1 : std::min(area.width / area.height, 1.0F));
  vel.x = speed + RandomInt(RoundEven(speed));
  if (idx % 2 == 1) vel.x = -vel.x;
  vel.y = bounces ? RandomInt(2 * style.targetSpeed) : -RandomInt(2 * static_cast<int>(style.accel.y));
  const int room = RoundEven(area.height - style.size.height);
  // It starts just outside the edge that it moves away from; CheckBounds spares it because it is
  // heading in.
  pos.x = vel.x >= 0 ? -style.size.width : area.width;
  pos.y = RandomInt(bounces ? room / 2 : room);
}

void RewardItem::MovePos(int cycle, float dt) {
  pos = {pos.x + vel.x * dt, pos.y + vel.y * dt};
  vel = {vel.x + style.accel.x * dt, vel.y + style.accel.y * dt};
  if (style.limitSpeed) LimitSpeed();

  const int drift = RoundEven(dt * style.sway);
  vel.x += cycle >= CYCLE_LENGTH / 2 ? drift : -drift;

  constexpr float NUDGES_PER_SECOND = 2;
  if (style.jitter > 0 && RandomFloat() < NUDGES_PER_SECOND * dt) {
    vel.x += Nudge(style.jitter);
    vel.y += Nudge(style.jitter);
  }

  // targetSpeed is a divisor here, so zero must be kept out. Moving at exactly targetSpeed, Slow
  // turns 36 degrees a second, a full turn in 10 s.
  if ((style.rotate == Rotate::Slow || style.rotate == Rotate::Fast) && style.targetSpeed > 0) {
    const float degreesPerSecond = style.rotate == Rotate::Fast ? 180 : 36;
    rotateZ = std::remainder(rotateZ - dt * (vel.x / style.targetSpeed) * degreesPerSecond, 360.0F);
  }
}

void RewardItem::LimitSpeed() {
  const float x = std::abs(vel.x);
  const float y = std::abs(vel.y);
  const float speed = std::max({x, y, 2 * (x + y) / 3});  // close enough to the true length
  // Neither step can leap over the allowed band: 1.25 from below targetSpeed stays under twice
  // that, and 0.9 from above twice that stays over targetSpeed. The factor applies per frame, and
  // a speed of zero stays zero.
  const float factor = speed > 2 * style.targetSpeed ? 0.9F : speed < style.targetSpeed ? 1.25F : 1;
  vel = {vel.x * factor, vel.y * factor};
}

// The scale nears EXPLODE_MAX ever more slowly without reaching it, so EXPLODE_ENDS must stay
// below it. Growing from 0.1 to 2.94 takes about two seconds.
void RewardItem::CheckExplode(float dt) {
  drawScale += dt * (EXPLODE_MAX - drawScale) * EXPLODE_SPEED;
  if (drawScale >= EXPLODE_ENDS) active = false;
}

void RewardItem::CheckBounce(Size area) {
  if (style.bounce == Bounce::All) {
    // Setting the direction, instead of flipping it, keeps an item that is still outside on the
    // next frame from being turned out again.
    if (pos.x < 0) vel.x = std::abs(vel.x);
    if (pos.x >= area.width - style.size.width) vel.x = -std::abs(vel.x);
    if (pos.y < 0) vel.y = std::abs(vel.y);
  }
  if (pos.y < area.height - style.size.height) return;
  if (style.accel.y == 0) {
    vel.y = -std::abs(vel.y);
    return;
  }
  // Each bounce costs a fifth of the speed, and what lands too slowly falls through the floor.
  const int leastSpeed = 3 * style.targetSpeed / 2;
  if (vel.y > leastSpeed) vel.y = vel.y * -4 / 5;
  skipBounce = vel.y >= 0;
}

void RewardItem::CheckBounds(Size area) {
  const auto gone = [](float at, float speed, float size, float end) {
    return (at < -size && speed <= 0) || (at >= end && speed >= 0);
  };
  if (gone(pos.x, vel.x, style.size.width, area.width) || gone(pos.y, vel.y, style.size.height, area.height))
    active = false;
}

// The frames run through four times in a cycle: with 4 frames, cycle 380 gives 130 * 4 / 250 = 2.
// The early return makes the sound play once, on entering the last frame.
void RewardItem::CheckSprite(int cycle) {
  constexpr int SEQUENCE_LENGTH = CYCLE_LENGTH / 4;
  const int frame = cycle % SEQUENCE_LENGTH * sprites.count / SEQUENCE_LENGTH;
  if (frame == currSprite) return;
  currSprite = frame;
  if (frame == sprites.count - 1) SoundManager::PlaySound(seqSound);
}

}  // namespace baize
