/*
 * Leads clicks to the panels of the main controller or to the leaderboards, and reads the counts
 * from the statistics whenever they are asked for.
 */
#include "app/list/main_toolbar_controller.h"

#include "app/main_controller.h"
#include "app/progress/game_statistics.h"
#include "services/social_api.h"

namespace baize {
namespace {

// The children of MainToolbar.qml.
enum Button { TROPHIES, GEMS, SETTINGS, COLLECTABLES, LEADERBOARDS };

}  // namespace

// The number is the button's place in Button. Trophies and gems have no action here.
void MainToolbarController::ButtonClicked(int buttonNum) {
  if (buttonNum == SETTINGS) MainController::inst->OpenSettingsPanel();
  if (buttonNum == COLLECTABLES) MainController::inst->OpenCollectablesPanel();
  if (buttonNum == LEADERBOARDS && HasLeaderboards()) SocialAPI::inst->ShowLeaderboards();
}

int MainToolbarController::TrophyCount() { return GameStatistics::userTrophies; }

int MainToolbarController::GemCount() { return GameStatistics::GemsAvailable(); }

// The service may be absent, so the pointer is tested first.
bool MainToolbarController::HasLeaderboards() { return SocialAPI::inst && SocialAPI::inst->HasLeaderboards(); }

}  // namespace baize
