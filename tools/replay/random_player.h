// Plays the game on a screen without a plan, the same way on every run.
#pragma once

#include <functional>
#include <random>

#include "engine/game_controller.h"

namespace baize {

class RandomPlayer {
 public:
  explicit RandomPlayer(GameController& screen) : screen(screen) {}

  // A legal move, a tap on a pile or a label, or a drag between any two piles. Choosing it changes nothing.
  std::function<void()> ChooseTouch();
  void Touch() { ChooseTouch()(); }

 private:
  int Draw(size_t count) { return static_cast<int>(random() % count); }

  GameController& screen;
  std::minstd_rand random;
};

}  // namespace baize
