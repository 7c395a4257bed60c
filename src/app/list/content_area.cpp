#include "app/list/content_area.h"

#include "app/main_controller.h"
#include "app/progress/game_statistics.h"

namespace baize {

ContentArea::ContentArea(MainController& controller) : controller(controller) {
  GameStatistics::onChanged = [this] { UpdateDisplay(); };
  connect(&controller, &MainController::playingChanged, this, &ContentArea::UpdateDisplay);
}

ContentArea::~ContentArea() { GameStatistics::onChanged = nullptr; }

// What changes during a game is shown when the player comes back.
void ContentArea::UpdateDisplay() {
  if (controller.IsPlaying()) return;
  mainToolbar.UpdateCounts();
  controller.gameList.UpdateDisplay();
}

}  // namespace baize
