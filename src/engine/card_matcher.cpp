/*
 * Answers touches by pairing top cards: the first touch marks one, and a second that completes
 * matchGoal removes both. The mark on the pile carries the selection between touches. With a goal
 * of 13 a King goes alone and a 5 goes with an 8.
 */
#include "engine/card_matcher.h"

#include "engine/card_game.h"

namespace baize {
namespace {

void RemoveTop(Pile& pile) {
  // The mark belongs to the pile, so it must go with the card, or the next card would look
  // selected.
  pile.markNum = Mark::NONE;
  pile.Delete(1);
}

}  // namespace

bool CardMatcher::MatchPair(CardGame& /*game*/, Pile& stack, Pile* other) {
  return stack.TopCard().value + (other ? other->TopCard().value : 0) == matchGoal;
}

ClickResult CardMatcher::Match(CardGame& game, Pile& stack) {
  if (game.StackCovered(stack, Covering::UNMARKED_PILES)) return ClickResult::NONE;
  Pile* selected = game.SelectedStack();
  const auto dropSelection = [selected] {
    if (selected) selected->markNum = Mark::NONE;
  };

  if (MatchPair(game, stack, nullptr) && !game.StackCovered(stack)) {
    RemoveTop(stack);
    dropSelection();
    return ClickResult::CHANGED;
  }
  // A card may pair with the selected one even when that one covers it.
  if (selected && MatchPair(game, stack, selected)) {
    RemoveTop(stack);
    RemoveTop(*selected);
    return ClickResult::CHANGED;
  }
  if (game.StackCovered(stack)) return ClickResult::NONE;
  dropSelection();
  stack.markNum = Mark::SELECTED;
  return ClickResult::MARKED;
}

}  // namespace baize
