/*
 * Turns screen events into calls on the game in play, as a rule inside Act, which closes the
 * storage transaction and then redraws. Dealing and rebuilding take the same path: Leave stops and
 * destroys the old game, a new one is made, and Run starts its clock or, on a hidden screen,
 * pauses it. The two coroutines, delayedAction and runningTime, use the game when they wake, so
 * they must not outlive it.
 */
#include "engine/game_controller.h"

#include <algorithm>

#include "core/game_options.h"
#include "core/sound_manager.h"
#include "core/storage.h"
#include "engine/board_texts.h"

namespace baize {
namespace {

// A wide screen keeps a little of its height free.
constexpr float LANDSCAPE_HEIGHT_USED = 0.94F;
// In seconds, and well under one, so that a new second is shown soon after it begins.
constexpr double RUNNING_TIME_INTERVAL = 0.2;

// The larger size is asked first, so a screen with both large flags set counts as "XTablet".
std::string_view DeviceClass() {
  if (GameOptions::isXLargeScreen) return "XTablet";
  if (GameOptions::isLargeScreen) return "Tablet";
  return GameOptions::isSmallScreen ? "SmPhone" : "Phone";
}

}  // namespace

template <typename Action>
void GameController::Act(Action action) {
  {
    // The block ends the transaction before Redraw, so onChanged runs outside it.
    const Storage::Transaction transaction;
    action();
  }
  Redraw();
}

template <typename Action>
void GameController::UseControl(Action action) {
  // When CancelDrag ends a drag it has already redrawn, and the control is used up. The actions
  // may use cardGame unchecked, as nothing runs without a game.
  if (cardGame && !CancelDrag()) Act(action);
}

void GameController::StartGame(const std::string& gameName, DealKind kind, std::optional<uint64_t> seed) {
  Act([&] {
    Deal(gameName, kind, seed);
    Enter();
  });
}

void GameController::ResumeGame() {
  Act([this] {
    Rebuild();
    Enter();
  });
}

void GameController::RestartGame(Restart restart) {
  Act([&] {
    if (restart == Restart::NEW_DEAL) {
      // The name refers to GameState's own field, which is fine because NewGame takes it by value.
      // A preview stays a preview.
      Deal(GameState::gameName, GameState::preview ? DealKind::PREVIEW : DealKind::PLAY);
    } else {
      GameState::RestartGame();
      Rebuild();
    }
    SoundManager::PlaySound(SoundManager::Sound::Deal);
  });
}

void GameController::StopGame() {
  Act([this] { Leave(); });
}

void GameController::Deal(const std::string& gameName, DealKind kind, std::optional<uint64_t> seed) {
  // The old game is paused and destroyed while GameState still describes it.
  Leave();
  GameState::NewGame(gameName, kind, seed);
  cardGame = CardGame::StartGame(*this);
  Run();
}

void GameController::Rebuild() {
  Leave();
  cardGame = CardGame::ResumeGame(*this);
  // Leave has stopped the celebration, so a won game starts it again on the new board.
  if (GameState::IsWon()) Celebrate();
  Run();
}

void GameController::Enter() {
  UpdateScoreBar();
  host.GameEntered(DeviceClass(), GameOptions::landscape ? "Landscape" : "Portrait");
  SoundManager::PlaySound(SoundManager::Sound::Deal);
}

void GameController::Leave() {
  if (!cardGame) return;
  reward.StopReward();
  Pause();
  // A waiting delayed action would call into the game destroyed on the next line; Pause has
  // already stopped runningTime.
  delayedAction.Stop();
  cardGame.reset();
}

void GameController::Run() {
  if (!active) {
    Pause();
    return;
  }
  // A finished game keeps its clock stopped, but ShowRunningTime still sets shownTime before its
  // loop ends.
  if (!GameState::finished) {
    cardGame->CheckAutoComplete();
    cardGame->clock.ResumeTimers();
  }
  runningTime = ShowRunningTime();
}

void GameController::Pause() {
  runningTime.Stop();
  cardGame->clock.PauseTimers();
  cardGame->StopAutoComplete();
}

void GameController::SetActive(bool isActive) {
  // The flag is kept even without a game, so that one dealt while the screen is hidden starts
  // paused.
  if (std::exchange(active, isActive) == isActive || !cardGame) return;
  Act([this] {
    cardGame->CancelDrag();
    Run();
    if (!active) reward.StopReward();
    // Celebrate checks active itself, so this has an effect only on coming back.
    if (GameState::IsWon()) Celebrate();
  });
}

void GameController::CheckGameLayout(Size newGameArea) {
  if (std::exchange(gameArea, newGameArea) != newGameArea) RefreshDisplay();
}

void GameController::RefreshDisplay() {
  Act([this] {
    if (cardGame) Rebuild();
    UpdateScoreBar();
  });
}

void GameController::UpdateReqSize(Size board) {
  reqSize = board;
  host.DismissGamePopup();
}

float GameController::BoardScale() const {
  const float height = gameArea.height * (GameOptions::landscape ? LANDSCAPE_HEIGHT_USED : 1);
  // A window with no room still has a scale that can be divided by.
  constexpr float MIN_SCALE = 0.01F;
  // The tighter direction decides: a board of 100 by 100 in a landscape area of 300 by 200 gets
  // min(3, 1.88) = 1.88.
  return std::max(MIN_SCALE, std::min(gameArea.width / reqSize.width, height / reqSize.height));
}

Size GameController::VisibleArea() const { return {gameArea.width / BoardScale(), gameArea.height / BoardScale()}; }

// The centre of the area maps to the centre of the board. At scale 2, with a board of 100 by 100
// in an area of 300 by 200, the point (50, 0) becomes the board's corner (0, 0).
Point GameController::EventLocn(Point inGameArea) const {
  return {(inGameArea.x - gameArea.width / 2) / BoardScale() + reqSize.width / 2,
          (inGameArea.y - gameArea.height / 2) / BoardScale() + reqSize.height / 2};
}

void GameController::PointerDown(Point locn) {
  if (cardGame) Act([&] { cardGame->PointerDown(locn); });
}

void GameController::PointerDrag(Point locn) {
  // Moves without a drag are dropped before Act, so they cost neither a transaction nor a redraw.
  if (cardGame && cardGame->IsDragging()) Act([&] { cardGame->PointerDrag(locn); });
}

void GameController::PointerUp() {
  if (cardGame && cardGame->IsDragging()) Act([this] { cardGame->PointerUp(); });
}

bool GameController::CancelDrag() {
  if (!cardGame || !cardGame->CancelDrag()) return false;
  Redraw();
  return true;
}

void GameController::Undo() {
  UseControl([this] { cardGame->DoUndo(); });
}

void GameController::Redo() {
  UseControl([this] { cardGame->DoRedo(); });
}

void GameController::Hint() {
  UseControl([this] { cardGame->DoHint(); });
}

void GameController::StartAutoComplete() {
  UseControl([this] {
    if (cardGame->CanAutoComplete()) cardGame->StartAutoComplete();
  });
}

void GameController::SkipAutoComplete() {
  UseControl([this] { cardGame->SkipAutoComplete(); });
}

void GameController::UpdateScoreBar() {
  scoreText = LangUtils::GetString(board_texts::SCORE, cardGame ? cardGame->GetBasicScore() : 0);
}

void GameController::Redraw() {
  // The card images are brought up to date first, because onChanged may draw them.
  if (cardGame) cardGame->UpdateCardImages();
  if (onChanged) onChanged();
}

void GameController::GameWon() {
  Celebrate();
  SoundManager::PlaySound(SoundManager::Sound::Win);
  host.GameWon(GameState::gameName, cardGame->clock.GetGameTime(), cardGame->GetBasicScore());
}

void GameController::Celebrate() {
  // A win on a hidden screen is not celebrated here; SetActive does it on return.
  if (active && GameOptions::winAnim) reward.StartReward(GameState::reward);
}

Step GameController::RunDelayedAction(double seconds) {
  co_await Seconds(seconds);
  cardGame->DelayedAction();
  // This wakes outside Act, so it has to redraw by itself.
  Redraw();
}

Step GameController::ShowRunningTime() {
  shownTime = cardGame->clock.GetGameTime();
  while (GameOptions::liveTime && !GameState::finished) {
    co_await Seconds(RUNNING_TIME_INTERVAL);
    const int64_t time = cardGame->clock.GetGameTime();
    // Redraws only when the whole second changes: from 1900 to 2100 ms it does, from 2100 to 2300
    // it does not.
    if (std::exchange(shownTime, time) / 1000 != time / 1000) Redraw();
  }
}

}  // namespace baize
