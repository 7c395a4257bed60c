/*
 * Fills the popup that serves both as the game's menu and as the message after a win. OnOpened
 * picks one of the two, clears what the other may have left, and signals once when all the fields
 * are set.
 */
#include "app/play/game_popup.h"

#include <algorithm>

#include "app/main_controller.h"
#include "app/progress/game_statistics.h"
#include "app/qt_text.h"
#include "core/game_options.h"
#include "core/lang_utils.h"
#include "engine/game_factory.h"
#include "services/analytics.h"

namespace baize {
namespace {

QString TimeLine(std::string_view key, int64_t time) {
  return ToQt(LangUtils::GetString(key, GameStatistics::FormatTime(time, /*allowZero=*/false)));
}

}  // namespace

void GamePopup::OnOpened() {
  // With the time option off, a win opens the menu instead.
  showingFinish = isFinish && GameOptions::showTime;
  // ShowMenu does not set the times and ShowFinish may skip them, so old values would otherwise
  // remain.
  playTime.clear();
  bestTime.clear();
  if (showingFinish) {
    ShowFinish();
  } else {
    ShowMenu();
  }
  emit changed();
}

void GamePopup::ShowFinish() {
  header = ToQt(LangUtils::GetString("congratz"));
  msg = ToQt(LangUtils::GetString("game_won"));
  canRestart = false;
  const CardGame* game = MainController::inst->gameController.Game();
  // Without a game, or with no time measured, both time lines stay empty.
  if (const int64_t time = game != nullptr ? game->clock.GetGameTime() : 0; time > 0) {
    playTime = TimeLine("game_time", time);
    const int64_t fastest = GameStatistics::GetStats(GameState::gameName).fastest;
    if (fastest > 0 && GameOptions::showStats) bestTime = TimeLine("best_time", fastest);
  }
  Analytics::LogTotalWins(GameStatistics::GetTotalWins());
  if (std::ranges::count(GameStatistics::gamesJustWon, GameState::gameName) > 0) {
    Analytics::LogTotalStars(GameStatistics::GetTotalStars());
  }
}

void GamePopup::ShowMenu() {
  header = ToQt(GameFactory::GetDisplayName(GameState::gameName));
  msg = ToQt(LangUtils::GetString("game_wins")) + ' ' + QString::number(GameStatistics::GetWins(GameState::gameName));
  // A finished game or a preview cannot be restarted from here.
  canRestart = !GameState::finished && !GameState::preview;
}

}  // namespace baize
