// The help that a player can ask for: undo and redo, hints, and having a decided game played out.
#include "core/game_options.h"
#include "engine/card_game.h"
#include "engine/game_state.h"

namespace baize {
namespace {

// In seconds, waited before each move, the first included.
constexpr double AUTO_COMPLETE_TIME = 0.2;

}  // namespace

bool CardGame::CanUndo() const {
  return GameState::currSeq > 0 && !GameState::finished && canUndo && !IsAutoCompleting();
}

bool CardGame::DoUndo() {
  // Dragged cards lie in no pile of the board. Loading a position now would put them there a
  // second time when the drag ends.
  if (!CanUndo() || drag) return false;
  const std::optional<std::string> position = GameState::LoadItems(GameState::currSeq - 1);
  if (!position) return false;
  // Charged only once the position has been read, and before LoadItems, which updates the score.
  gameScore.AddUndo();
  LoadItems(*position);
  CheckAutoComplete();
  return true;
}

bool CardGame::CanRedo() const {
  return GameState::currSeq < GameState::maxSeq && !GameState::finished && !IsAutoCompleting();
}

bool CardGame::DoRedo() {
  if (!CanRedo() || drag) return false;
  const std::optional<std::string> position = GameState::LoadItems(GameState::currSeq + 1);
  if (!position) return false;
  LoadItems(*position);
  CheckAutoComplete();
  return true;
}

bool CardGame::CanHint() {
  // Hints end when the player starts or skips the completion, as both leave ASK. The search stops
  // at its first find, and DoHint carries the same search on.
  return autoCompleter && GameOptions::hints && autoCompMode == AutoCompMode::ASK &&
         !autoCompleter->GetStacksWithMoves(AutoCompleter::Search::FIRST_MOVE).empty();
}

void CardGame::DoHint() {
  if (!CanHint()) return;
  for (Pile& pile : Stacks()) pile.ClearHighlights();
  for (const auto [stack, card] : autoCompleter->GetStacksWithMoves(AutoCompleter::Search::ALL_MOVES)) {
    Stack(stack).HighlightCard(card);
  }
}

bool CardGame::CanAutoComplete() {
  return autoCompleter && GameOptions::autoComplete && autoCompMode != AutoCompMode::MANUAL &&
         autoCompleter->CheckPreReq() && autoCompleter->CanComplete();
}

void CardGame::StartAutoComplete() {
  autoCompMode = AutoCompMode::AUTO;
  if (!IsAutoCompleting()) autoRoutine = AutoComplete();
}

void CardGame::CheckAutoComplete() {
  // The running routine comes through here itself, by way of CompleteAction and CheckFinished, and
  // must not start another.
  if (autoCompMode == AutoCompMode::AUTO && !IsAutoCompleting() && CanAutoComplete()) StartAutoComplete();
}

Step CardGame::AutoComplete() {
  for (;;) {
    co_await Seconds(AUTO_COMPLETE_TIME);
    // A winning move sets finished inside CompleteAction, so the loop ends here after one more
    // wait.
    if (GameState::finished || !autoCompleter->NextStep()) break;
    CompleteAction(GameAction::MOVE);
    stage->Redraw();
  }
  // The mode stays AUTO, so a later action can set the completion going again.
  StopAutoComplete();
  stage->Redraw();
}

}  // namespace baize
