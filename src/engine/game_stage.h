// What a game asks of the screen that shows it. By itself it shows nothing, which is the stage of a preview.
#pragma once

#include <string>

#include "core/geometry.h"

namespace baize {

class GameStage {
 public:
  virtual ~GameStage() = default;

  virtual void UpdateReqSize(Size /*board*/) {}
  // The area in which the board is centred, in board units. Dragged cards stay inside it.
  virtual Size VisibleArea() const { return {}; }
  virtual void ShowToast(const std::string& /*text*/) {}
  // The game's DelayedAction is to run once, that much later. A later call replaces an earlier one.
  virtual void SetDelayTime(double /*seconds*/) {}
  virtual void UpdateScoreBar() {}
  // The board has changed by itself, with no input event behind it.
  virtual void Redraw() {}

  virtual void FirstMoveMade() {}
  virtual void GameWon() {}
};

}  // namespace baize
