// The celebration that plays over the board after a win. It moves the pictures, frame by frame, until it is stopped;
// whoever draws it listens to onChanged and reads Pictures.
#pragma once

#include <functional>
#include <vector>

#include "build_settings.h"
#include "engine/celebration/reward_item.h"
#include "platform/step.h"

namespace baize {

class RewardController {
 public:
  static constexpr int NUM_VARIANTS = 8;

  // The values of rewardGrp. Any other shows nothing.
  enum Group {
    SUITS = 1,
    BLOSSOMS,
    BEACH_BALLS,
    LEAVES,
    SNOW,
    FIREWORKS,
    CHRISTMAS,
    VALENTINE,
    EASTER,
    HALLOWEEN,
    ST_PATRICK
  };

  RewardController() = default;
  RewardController(const RewardController&) = delete;
  RewardController& operator=(const RewardController&) = delete;

  // Starts afresh. The variant is the one drawn at the win; a small view draws its own.
  void StartReward(int variant);
  void StopReward();
  // Takes effect at the next start.
  void SetSmallView(bool small) { smallView = small; }
  // Nothing moves while the area is empty.
  void SetArea(float width, float height) { area = {width, height}; }

  bool IsRunning() const { return ticking.IsRunning(); }
  // What is on screen, back to front.
  std::vector<RewardPicture> Pictures() const;
  // All the items, also those that wait to spawn.
  const std::vector<RewardItem>& Items() const { return items; }

  int rewardGrp = build_settings::CELEBRATION_GROUP;
  // Called after each tick and on stopping.
  std::function<void()> onChanged;

 private:
  // Builds the group's items and answers its tune.
  SoundManager::Sound InitGroup();
  // Each kind completes the style that it is given with what all of that kind share.
  void InitSuits();
  void InitSnow(RewardSprites sprites, int numSnow, RewardStyle style);
  void InitBall(RewardSprites sprites, int ballsPerSprite, RewardStyle style);
  void InitFireworks(RewardSprites sprites);
  void InitSpriteSeq(RewardSprites frames, int numItems, RewardStyle style,
                     SoundManager::Sound seqSound = SoundManager::Sound::None);
  RewardItem& AddItem(const RewardStyle& style, int idx, RewardSprites sprites, int sprite);

  Step Run();
  void OnTick(Millis now, Millis frameTime);

  static inline bool reportedException = false;

  int rewardNum = 0;
  bool smallView = false;
  Size area;
  std::vector<RewardItem> items;
  Step ticking;
};

}  // namespace baize
