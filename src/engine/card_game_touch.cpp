// From presses, drags and releases to clicks and moves.
#include <algorithm>
#include <cmath>

#include "core/game_options.h"
#include "engine/card_game.h"
#include "engine/game_state.h"
#include "platform/platform.h"

namespace baize {
namespace {

// A release is a tap when it comes this soon after the press, and the finger has never been further away.
constexpr Millis AUTO_DROP_EXPIRY{500};
constexpr float TAP_SLACK = 17;

Millis Now() { return Platform::Current().clock.EngineTime(); }

}  // namespace

void CardGame::PointerDown(Point locn) {
  if (GameState::finished || GameState::preview || IsAutoCompleting() || drag) return;
  Pile* pile = FindStack(locn);
  if (!pile) {
    CheckScoreClick(locn);
    return;
  }
  const int pos = pile->FindCard(locn);
  const ClickResult result = pile->rules->DoClick(*this, *pile, pos, pos >= 0 ? pile->GetSize() - pos : 0);
  if (result == ClickResult::CHANGED) CompleteAction(GameAction::CLICK);
  if (result == ClickResult::NONE && pile->GetCard(pos)) TakeCards(*pile, pos, locn);
}

void CardGame::CheckScoreClick(Point locn) {
  for (int i = static_cast<int>(scoreItems.size()) - 1; i >= 0; --i) {
    if (!scoreItems[i].visible || !scoreItems[i].Bounds().Contains(locn)) continue;
    if (ClickScore(i) == ClickResult::CHANGED) CompleteAction(GameAction::CLICK);
    return;
  }
}

void CardGame::TakeCards(Pile& source, int pos, Point locn) {
  const int num = source.GetSize() - pos;
  if (!source.rules->CanTake(*this, source, pos, num)) return;
  drag = Drag{.cards = ObjectPool<Pile>::Spawn(),
              .source = &source,
              .target = &source,
              .start = locn,
              .offset = locn - source.CardCorner(pos),
              .tapEnds = Now() + AUTO_DROP_EXPIRY};
  source.KeepOffsets();
  source.Move(*drag->cards, num, MoveOrder::SAME, Face::UP);
  source.ClearHighlights();
  drag->cards->SetSpray(Slot::ABSENT, South(std::min(num - 1, SUIT_SIZE)));
  CalcDragCorner(locn);
}

// Cards that do not fit the visible area keep to its top and its right edge.
void CardGame::CalcDragCorner(Point locn) {
  const Size area = stage->VisibleArea();
  const Rect visible{{(boardSize.width - area.width) / 2, (boardSize.height - area.height) / 2}, area};
  const Size cards = drag->cards->Bounds().size;
  const Point wanted = locn - drag->offset;
  drag->cards->position = {std::min(std::max(wanted.x, visible.corner.x), visible.Right() - cards.width),
                           std::max(std::min(wanted.y, visible.Bottom() - cards.height), visible.corner.y)};
}

void CardGame::PointerDrag(Point locn) {
  if (!drag) return;
  CalcDragCorner(locn);
  const Point moved = locn - drag->start;
  if (std::abs(moved.x) > TAP_SLACK || std::abs(moved.y) > TAP_SLACK) drag->tapEnds.reset();

  Pile* target = FindStack(locn);
  if (target == drag->target) return;
  ClearDropMark();
  drag->target = target;
  if (target && target != drag->source && GameOptions::showDrop && target->markNum == Mark::NONE &&
      target->rules->CanDrop(*this, *drag->source, *drag->cards, *target, DropCheckType::HIGHLIGHT)) {
    target->markNum = Mark::DROP_TARGET;
  }
}

void CardGame::PointerUp() {
  if (!drag) return;
  ClearDropMark();
  const bool dropped = drag->target && DropCards(*drag->target, DropCheckType::MANUAL_DROP);
  if (!dropped && drag->tapEnds && Now() <= *drag->tapEnds) AutoDrop();
  // Whatever has not found a place goes back.
  CancelDrag();
}

bool CardGame::CancelDrag() {
  if (!drag) return false;
  ClearDropMark();
  drag->cards->MoveAll(*drag->source, MoveOrder::SAME, Face::UP);
  drag->source->ReleaseOffsets();
  drag.reset();
  return true;
}

void CardGame::ClearDropMark() {
  if (drag->target && drag->target->markNum == Mark::DROP_TARGET) drag->target->markNum = Mark::NONE;
}

bool CardGame::DropCards(Pile& target, DropCheckType check) {
  if (&target == drag->source || !target.rules->CanDrop(*this, *drag->source, *drag->cards, target, check)) {
    return false;
  }
  drag->cards->MoveAll(target, MoveOrder::SAME, Face::UP);
  CompleteAction(GameAction::MOVE);
  return true;
}

// Among equals the pile that was added first wins. DropCards asks it once more, so that a rule which notes what it was
// asked has noted the real move last.
void CardGame::AutoDrop() {
  if (!GameOptions::tapMove) return;
  Pile* best = nullptr;
  int bestScore = -1;
  for (Pile& pile : Stacks()) {
    if (&pile == drag->source ||
        !pile.rules->CanDrop(*this, *drag->source, *drag->cards, pile, DropCheckType::AUTO_DROP)) {
      continue;
    }
    if (const int score = pile.rules->CalcDropScore(*drag->cards, pile); score > bestScore) {
      best = &pile;
      bestScore = score;
    }
  }
  if (best) DropCards(*best, DropCheckType::AUTO_DROP);
}

}  // namespace baize
