// What each group of the win celebration is made of.
#include <algorithm>

#include "engine/celebration/reward_controller.h"

namespace baize {
namespace {

namespace art = reward_sprites;
using Sound = SoundManager::Sound;
using SpawnPos = RewardStyle::SpawnPos;
using Bounce = RewardStyle::Bounce;
using Rotate = RewardStyle::Rotate;
using AutoFlip = RewardStyle::AutoFlip;

// This is a base value; AddItem scales it for the screen.
constexpr Point GRAVITY{0, RewardStyle::BASE_GRAVITY};
constexpr int FULL_SWAY = RewardStyle::BASE_SWAY;

constexpr Size Square(float side) { return {side, side}; }

// A figure that crosses the area, facing the way it goes.
RewardStyle Traveller(Size size, int speed) {
  return {.size = size, .spawnPos = SpawnPos::Sides, .targetSpeed = speed, .autoFlip = AutoFlip::LeftDir};
}

}  // namespace

// The order of the Init calls is the order of the items and so of drawing: in CHRISTMAS the
// puddings lie at the back and Santa in front. Groups that break have no background tune. An
// unknown number also leaves the items empty, and StartReward then does not tick.
Sound RewardController::InitGroup() {
  switch (rewardGrp) {
    case SUITS:
      InitSuits();
      break;
    case BLOSSOMS:
      InitSnow(art::BLOSSOMS, 40, {.size = Square(32), .targetSpeed = 25, .sway = FULL_SWAY, .rotate = Rotate::Start});
      break;
    case BEACH_BALLS:
      // Gravity builds up speed between bounces, so the limit is off; LimitSpeed would brake the
      // fall at twice targetSpeed.
      InitBall(art::BALL, 4,
               {.size = Square(96),
                .targetSpeed = 70,
                .accel = GRAVITY,
                .limitSpeed = false,
                .bounce = Bounce::Bottom,
                .rotate = Rotate::Slow});
      break;
    case LEAVES:
      InitSnow(art::LEAVES, 30, {.targetSpeed = 25, .sway = FULL_SWAY, .rotate = Rotate::Minimal});
      break;
    case SNOW:
      InitSnow(art::SNOW, 40, {.size = Square(32), .targetSpeed = 25, .sway = 25, .rotate = Rotate::Start});
      break;
    case FIREWORKS:
      InitFireworks(art::FIREWORKS);
      break;
    case CHRISTMAS:
      InitBall(art::PUDDING, 4, {.rotate = Rotate::Fast});
      InitSnow(art::CANES, 12, {.targetSpeed = 50, .sway = 25, .autoFlip = AutoFlip::OddIdx});
      InitSpriteSeq(art::SANTA, 2, Traveller({240, 96}, 100));
      return Sound::Jingle;
    case VALENTINE:
      InitSnow(art::LOVE, 12, {.size = Square(72), .targetSpeed = 50, .sway = 50, .autoFlip = AutoFlip::OddIdx});
      InitBall(art::TEDDY, 4, {.size = Square(96), .rotate = Rotate::Slow});
      return Sound::Harp;
    case EASTER:
      InitBall(art::EGGS, 2, {.size = Square(72), .rotate = Rotate::Fast});
      InitSnow(art::SWEETS, 12, {.targetSpeed = 50, .sway = 25, .rotate = Rotate::Start, .autoFlip = AutoFlip::OddIdx});
      InitSpriteSeq(art::BUNNY, 4, Traveller(Square(144), 50), Sound::Boing);
      break;
    case HALLOWEEN:
      InitSpriteSeq(art::GHOST, 4, Traveller(Square(72), 50));
      InitBall(art::PUMPKIN, 4, {.size = Square(72), .rotate = Rotate::Slow});
      InitSpriteSeq(art::WITCH, 2, Traveller(Square(144), 100));
      return Sound::Spooky;
    case ST_PATRICK:
      InitBall(art::CLOVER, 10, {.rotate = Rotate::Slow});
      // Coins do not cross from the sides: they drop from the top, and the speed limit, left on,
      // holds their fall near twice targetSpeed.
      InitSpriteSeq(art::COIN, 12, {.accel = GRAVITY});
      return Sound::Irish;
  }
  return Sound::None;
}

// Odd variants fall and even ones float; the higher the variant, the more suits take the place of smileys.
void RewardController::InitSuits() {
  constexpr int NUM_PICTURES = 16;
  const bool falls = rewardNum % 2 == 1;
  const RewardStyle style{
      .spawnDelay = 3, .accel = falls ? GRAVITY : Point{}, .limitSpeed = !falls, .bounce = Bounce::All};
  // Variants 0 and 1 give no suits and 16 smileys; 2 and 3 give 3 of each suit and 4 smileys; from
  // 4 on the cap of 16 / 4 = 4 fills every place with suits.
  const int perSuit = std::min(rewardNum / 2 * 3, NUM_PICTURES / art::SUITS.count);
  for (int suit = 0; suit < art::SUITS.count; ++suit) {
    for (int i = 0; i < perSuit; ++i) AddItem(style, suit, art::SUITS, suit);
  }
  for (int i = 0; i < NUM_PICTURES - perSuit * art::SUITS.count; ++i) AddItem(style, i, art::SMILEY, 0);
}

// Any accel in the given style is replaced by a quarter of gravity. As that is not zero,
// SpawnAtTop never sends these pictures upward. The sprites are dealt in turn: 40 items over 3
// sprites make 14, 13 and 13.
void RewardController::InitSnow(RewardSprites sprites, int numSnow, RewardStyle style) {
  style.spawnDelay = 10;
  style.accel = {0, GRAVITY.y / 4};
  for (int i = 0; i < numSnow; ++i) AddItem(style, i, sprites, i % sprites.count);
}

// The count is per sprite, so 2 balls for each of 3 eggs make 6 items. The index starts again at 0
// for each sprite, so that each enters from both sides: SpawnAtSide sends the odd ones in from the
// right.
void RewardController::InitBall(RewardSprites sprites, int ballsPerSprite, RewardStyle style) {
  style.spawnPos = SpawnPos::Sides;
  style.spawnDelay = 5;
  for (int sprite = 0; sprite < sprites.count; ++sprite) {
    for (int i = 0; i < ballsPerSprite; ++i) AddItem(style, i, sprites, sprite);
  }
}

// With no speed, jitter or weight, a firework stays where it spawned and only grows. Six items
// share four sprites, so the first two sprites are used twice.
void RewardController::InitFireworks(RewardSprites sprites) {
  constexpr int NUM_FIREWORKS = 6;
  const RewardStyle style{.spawnPos = SpawnPos::Inside,
                          .spawnDelay = 2,
                          .targetSpeed = 0,
                          .jitter = 0,
                          .limitSpeed = false,
                          .rotate = Rotate::Start,
                          .explode = true};
  for (int i = 0; i < NUM_FIREWORKS; ++i) AddItem(style, i, sprites, i % sprites.count);
}

void RewardController::InitSpriteSeq(RewardSprites frames, int numItems, RewardStyle style, Sound seqSound) {
  style.spawnDelay = 5;
  for (int i = 0; i < numItems; ++i) {
    // The reference holds only until the next AddItem, whose push_back may move the items.
    RewardItem& item = AddItem(style, i, frames, 0);
    item.spriteSeq = true;
    item.seqSound = seqSound;
  }
}

// Scaling happens here alone, so the Init methods must pass base values; a style that was already
// scaled would be enlarged twice.
RewardItem& RewardController::AddItem(const RewardStyle& style, int idx, RewardSprites sprites, int sprite) {
  items.push_back({.style = style.Scaled(smallView), .idx = idx, .sprites = sprites, .currSprite = sprite});
  return items.back();
}

}  // namespace baize
