/*
 * Turns the state of the game on screen into a set of enabled controls, and passes toolbar clicks
 * on to the screen or its host.
 */
#include "engine/game_toolbar_controller.h"

namespace baize {

void GameToolbarController::UpdateButtons() {
  CardGame* game = screen.Game();
  if (!game) {
    enabled = {};
    return;
  }
  // With cards in the air the board shows no position that could be judged.
  if (game->IsDragging()) return;
  // Undo and redo don't depend on this: they follow the game's own answer even once it is
  // finished.
  const bool playersTurn = !GameState::finished && !GameState::preview && !game->IsAutoCompleting();
  enabled = {.menuAndRules = true,
             .undo = game->CanUndo(),
             .redo = game->CanRedo(),
             .hint = playersTurn && game->CanHint(),
             .complete = playersTurn && game->CanAutoComplete()};
}

void GameToolbarController::ButtonClicked(int buttonNum) {
  if (!screen.Game() || screen.CancelDrag()) return;
  if (buttonNum == MENU) screen.host.OpenGameMenu();
  if (buttonNum == UNDO) screen.Undo();
  if (buttonNum == RULES) screen.host.OpenRules();
}

}  // namespace baize
