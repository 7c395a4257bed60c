/*
 * Moves the app between the game list and the table. StartPlay stops the thumbnails and the
 * running game before it resumes or deals, and CloseGame turns back to the list and lets the
 * thumbnails go on. ChangeGamePlay is the way out that may pass through an advert. Changed options
 * and failed writes reach the player through the links made in the constructor.
 */
#include "app/main_controller.h"

#include <algorithm>

#include "app/qt_text.h"
#include "core/game_options.h"
#include "core/lang_utils.h"
#include "core/sound_manager.h"
#include "core/text.h"
#include "engine/game_factory.h"
#include "platform/platform.h"
#include "services/advert_controller.h"

namespace baize {

MainController::MainController() {
  // The loader is a member, so the stored options are already loaded when this body runs.
  SoundManager::SetVolume(GameOptions::soundVolume);
  connect(this, &MainController::optionsChanged, this, [this] { gameController.RefreshDisplay(); });
  for (const Panel* panel :
       std::initializer_list<const Panel*>{&settingsPanel, &langPanel, &socialPanel, &msgBoxPanel}) {
    connect(panel, &Panel::slideChanged, this, &MainController::CoverSettings);
  }
  // Play goes on, and what is not stored goes out once it can be.
  Platform::Current().preferences.onWriteFailed = [this] {
    // Queued, so that the box opens from the event loop and not in the middle of the failed write.
    QMetaObject::invokeMethod(
        this, [this] { OpenMsgBoxPanel(Panel::SLIDE_TIME, LangUtils::GetString("moves_not_saved")); },
        Qt::QueuedConnection);
  };
}

// Stopping the game stores its clock.
MainController::~MainController() {
  // Cleared before the clock is stored, so that a write failing now cannot call into a controller
  // that is going away.
  Platform::Current().preferences.onWriteFailed = nullptr;
  gameController.StopGame();
}

void MainController::StartPlay(std::string_view gameName, DealKind kind) {
  // A copy, so that the key holds even if the view looks into state that the calls below change.
  const std::string key(gameName);
  thumbNailGenerator.StopExportGameList();
  gameController.StopGame();
  SetPlaying(true);
  if (!key.empty() && GameState::gameName == key && !GameState::finished) {
    gameController.ResumeGame();
  } else {
    // The kind matters only here; a resumed game ignores it.
    gameController.StartGame(key, kind);
  }
}

bool MainController::StartDeepLinkGame(std::string_view searchName) {
  const std::string name = ReplaceAll(std::string(searchName), "_", " ");
  const std::vector<std::string> keys = GameFactory::GetAllGames();
  // "tri_peaks" has become "tri peaks" by now and finds "Tri Peaks". StartPlay gets the
  // catalogue's spelling.
  const auto key = std::ranges::find_if(keys, [&](const std::string& key) { return EqualsIgnoreCase(key, name); });
  if (key != keys.end()) StartPlay(*key);
  return key != keys.end() || searchName.empty();
}

void MainController::RestartPlay(bool newDeal) {
  CloseGamePopup();
  gameController.RestartGame(newDeal ? GameController::Restart::NEW_DEAL : GameController::Restart::SAME_DEAL);
}

void MainController::ChangeGamePlay() {
  // Stopped first, or a preview's clock would be stored as that of the game that Sync brings back.
  gameController.StopGame();
  if (GameState::preview) GameState::Sync();
  // The game is closed here only if this answers false; otherwise the argument leaves the closing
  // to the advert.
  if (!AdvertController::ShowInters(/*closeGameAfter=*/true)) CloseGame();
}

void MainController::CloseGame() {
  CloseGamePopup();
  gameController.StopGame();
  // The signal makes the content area catch up on the updates it skipped during play, so playing
  // must already be false when it goes out.
  SetPlaying(false);
  thumbNailGenerator.StartExportGameList();
}

void MainController::ExitApplication() { Platform::Current().device.Quit(); }

void MainController::OnBackKey() {
  if (serviceSheets.DismissTopmost() || ClosePopups()) return;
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
  // Five pixels at 160 dpi, more on denser screens: 320 dpi gives 10, and 400 gives 12.5, cut to
  // 12. Below 160 dpi it stays at 5.
  return static_cast<int>(std::max(Platform::Current().device.Screen().dpi * LEAST_PIXELS / BASE_DPI, LEAST_PIXELS));
}

void MainController::SetPlaying(bool nowPlaying) {
  // Going from one game straight to another sends no signal, since playing stays true.
  if (std::exchange(playing, nowPlaying) != nowPlaying) emit playingChanged();
}

QString MainController::Language() { return ToQt(LangUtils::GetActiveLang()); }

int MainController::TableNum() { return GameOptions::tableNum; }

}  // namespace baize
