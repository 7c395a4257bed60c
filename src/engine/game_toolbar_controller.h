// The play screen's toolbar (menu, undo, rules), and which of the controls beside it apply.
#pragma once

#include "core/toolbar_controller.h"
#include "engine/game_controller.h"

namespace baize {

class GameToolbarController final : public ToolbarController {
 public:
  enum Button { MENU, UNDO, RULES };

  struct Controls {
    bool menuAndRules = false;
    bool undo = false;
    bool redo = false;
    bool hint = false;
    bool complete = false;

    friend bool operator==(Controls, Controls) = default;
  };

  explicit GameToolbarController(GameController& screen) : screen(screen) {}

  // To be called whenever the screen has changed.
  void UpdateButtons() override;
  void ButtonClicked(int buttonNum) override;

  Controls enabled;

 private:
  GameController& screen;
};

}  // namespace baize
