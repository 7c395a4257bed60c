// The play screen, less its look: it starts, resumes and stops the game in play, fits its board into the game area,
// passes touches and controls on to it, and keeps the score bar, the toast and the celebration.
// Each public operation is one preferences transaction, and ends by laying the piles out and calling onChanged.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/card_game.h"
#include "engine/celebration/reward_controller.h"
#include "engine/game_host.h"
#include "engine/game_state.h"
#include "engine/toast.h"

namespace baize {

class GameController final : GameStage {
 public:
  enum class Restart { SAME_DEAL, NEW_DEAL };

  explicit GameController(GameHost& host) : host(host) {}

  void StartGame(const std::string& gameName, DealKind kind = DealKind::PLAY,
                 std::optional<uint64_t> seed = std::nullopt);
  void ResumeGame();
  // The same deal keeps its play time and its count of undos.
  void RestartGame(Restart restart);
  void StopGame();

  // While the screen is hidden or the app is in the background, the clock, the completer and the celebration stop.
  void SetActive(bool isActive);
  // The room for the board, in the screen's own units. A change rebuilds the board.
  void CheckGameLayout(Size newGameArea);
  // Rebuilds the board from its saved position, as after a change of the options.
  void RefreshDisplay();

  // Board units to the screen's. The board is centred in the game area.
  float BoardScale() const;
  // From a point of the game area to board units.
  Point EventLocn(Point inGameArea) const;

  // In board units. These and the controls do nothing while no game is in play.
  void PointerDown(Point locn);
  void PointerDrag(Point locn);
  void PointerUp();
  // False when there was no drag.
  bool CancelDrag();

  // A control that is used during a drag only puts the cards back.
  void Undo();
  void Redo();
  void Hint();
  void StartAutoComplete();
  void SkipAutoComplete();

  // None before the first game and after StopGame.
  CardGame* Game() const { return cardGame.get(); }

  GameHost& host;
  Toast toast;
  RewardController reward;
  std::string scoreText;
  int64_t shownTime = 0;  // milliseconds, kept up while the option liveTime is on
  std::function<void()> onChanged;

 private:
  template <typename Action>
  void Act(Action action);
  template <typename Action>
  void UseControl(Action action);

  void UpdateReqSize(Size board) override;
  Size VisibleArea() const override;
  void ShowToast(const std::string& text) override { toast.Show(text); }
  void SetDelayTime(double seconds) override { delayedAction = RunDelayedAction(seconds); }
  void UpdateScoreBar() override;
  void Redraw() override;
  void FirstMoveMade() override { host.FirstMoveMade(GameState::gameName); }
  void GameWon() override;

  void Deal(const std::string& gameName, DealKind kind, std::optional<uint64_t> seed = std::nullopt);
  void Rebuild();
  void Enter();
  void Leave();
  void Run();
  void Pause();
  void Celebrate();
  Step RunDelayedAction(double seconds);
  Step ShowRunningTime();

  std::unique_ptr<CardGame> cardGame;
  Size reqSize{100, 100};
  Size gameArea{100, 100};
  bool active = true;
  Step delayedAction;
  Step runningTime;
};

}  // namespace baize
