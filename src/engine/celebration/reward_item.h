// One picture of the win celebration: it waits, spawns at a random moment, moves until it leaves, and waits again.
#pragma once

#include <string>

#include "core/sound_manager.h"
#include "engine/celebration/reward_sprites.h"
#include "engine/celebration/reward_style.h"

namespace baize {

// What to draw for an item. Flip, scale and rotation apply in that order, about the picture's centre.
struct RewardPicture {
  std::string asset;  // such as "celebration/suit_0"
  Point pos;          // the top-left corner before scaling, from the area's top-left corner
  Size size;
  float scale = 1;
  float rotation = 0;    // degrees clockwise
  bool flipped = false;  // mirrored left to right
};

struct RewardItem {
  static constexpr int CYCLE_LENGTH = 1000;
  static constexpr float EXPLODE_MAX = 3.0F;
  static constexpr float EXPLODE_SPEED = 2.0F;
  static constexpr float EXPLODE_ENDS = 2.94F;

  RewardStyle style;
  int idx = 0;  // its number within its kind
  RewardSprites sprites;
  int currSprite = 0;
  bool spriteSeq = false;  // plays its sprites as frames
  SoundManager::Sound seqSound = SoundManager::Sound::None;

  bool active = false;
  Point pos{};
  Point vel{};
  float rotateZ = 0;  // degrees anticlockwise
  float drawScale = 1;
  bool skipBounce = false;

  // One frame of `dt` seconds. `cycle` is the item's own phase, below CYCLE_LENGTH, which times its sway and frames.
  void OnTick(Size area, int cycle, float dt);
  RewardPicture Picture() const;

 private:
  void CheckSpawn(Size area, float dt);
  void SpawnAtTop(Size area);
  void SpawnInside(Size area);
  void SpawnAtSide(Size area);
  void MovePos(int cycle, float dt);
  void LimitSpeed();
  void CheckExplode(float dt);
  void CheckBounce(Size area);
  void CheckBounds(Size area);
  void CheckSprite(int cycle);
};

}  // namespace baize
