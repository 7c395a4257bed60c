#include "app/main_controller.h"

#include <algorithm>

#include "app/qt_text.h"
#include "core/game_options.h"
#include "core/lang_utils.h"
#include "core/sound_manager.h"
#include "core/text.h"
#include "platform/platform.h"

namespace baize {

MainController::MainController() { SoundManager::SetVolume(GameOptions::soundVolume); }

MainController::~MainController() = default;

void MainController::StartPlay(std::string_view /*gameName*/, bool /*preview*/) { SetPlaying(true); }

void MainController::StartDeepLinkGame(std::string_view searchName) {
  if (!searchName.empty()) StartPlay(ReplaceAll(std::string(searchName), "_", " "));
}

void MainController::ChangeGamePlay() { CloseGame(); }

void MainController::CloseGame() {
  CloseGamePopup();
  SetPlaying(false);
}

void MainController::ExitApplication() { Platform::Current().device.Quit(); }

void MainController::OnBackKey() {
  if (ClosePopups()) return;
  if (playing) {
    ChangeGamePlay();
  } else {
    ExitApplication();
  }
}

void MainController::OnScreenChanged() {
  GameOptions::UpdateScreenStats();
  emit screenChanged();
}

int MainController::DragThreshold() {
  constexpr float LEAST_PIXELS = 5;
  constexpr float BASE_DPI = 160;
  return static_cast<int>(std::max(Platform::Current().device.Screen().dpi * LEAST_PIXELS / BASE_DPI, LEAST_PIXELS));
}

void MainController::SetPlaying(bool nowPlaying) {
  if (std::exchange(playing, nowPlaying) != nowPlaying) emit playingChanged();
}

QString MainController::Language() { return ToQt(LangUtils::GetActiveLang()); }

int MainController::TableNum() { return GameOptions::tableNum; }

}  // namespace baize
