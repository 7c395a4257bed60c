/*
 * Runs the celebration as one coroutine: StartReward fills the items through InitGroup and starts
 * Run, which waits for a frame, lets OnTick move the items and then tells the listener through
 * onChanged. A group that yields no items does not start ticking. StopReward ends the coroutine
 * before it clears the items.
 */
#include "engine/celebration/reward_controller.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "core/numbers.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace baize {

void RewardController::StartReward(int variant) {
  StopReward();
  // InitGroup reads rewardNum for the suits, so the number must be settled first.
  rewardNum = smallView ? RandomInt(NUM_VARIANTS) : IndexOrZero(variant, NUM_VARIANTS);
  SoundManager::PlayBackground(InitGroup());
  if (!items.empty()) ticking = Run();
}

void RewardController::StopReward() {
  ticking.Stop();
  items.clear();
  SoundManager::StopBackground();
  if (onChanged) onChanged();
}

std::vector<RewardPicture> RewardController::Pictures() const {
  std::vector<RewardPicture> pictures;
  for (const RewardItem& item : items) {
    if (item.active) pictures.push_back(item.Picture());
  }
  return pictures;
}

Step RewardController::Run() {
  // After a stall the pictures carry on from where they were, instead of leaping out of the area.
  constexpr Millis LONGEST_FRAME{100};
  const Clock& clock = Platform::Current().clock;
  for (;;) {
    const Millis before = clock.EngineTime();
    co_await NextFrame();
    const Millis now = clock.EngineTime();
    try {
      OnTick(now, std::min(now - before, LONGEST_FRAME));
    } catch (const std::exception& error) {
      // The flag is shared by all controllers, so a failure that repeats every frame is logged
      // once, while the loop goes on.
      if (!std::exchange(reportedException, true)) {
        Log(std::string("RewardController.OnTick Exception: ") + error.what());
      }
    }
  }
}

void RewardController::OnTick(Millis now, Millis frameTime) {
  if (area.width <= 0 || area.height <= 0) return;
  // Every item has a period of its own, so that no two sway or flap in step.
  constexpr Millis SHORTEST_PERIOD{1500};
  constexpr Millis PERIOD_SPREAD{1000};
  const float dt = std::chrono::duration<float>(frameTime).count();
  const int count = static_cast<int>(items.size());
  for (int i = 0; i < count; ++i) {
    // With four items the periods are 1500, 1750, 2000 and 2250 ms. At 3200 ms the second item is
    // 1450 ms into its 1750, which gives phase 828.
    const Millis period = SHORTEST_PERIOD + PERIOD_SPREAD * i / count;
    items[i].OnTick(area, static_cast<int>(now % period * RewardItem::CYCLE_LENGTH / period), dt);
  }
  if (onChanged) onChanged();
}

}  // namespace baize
