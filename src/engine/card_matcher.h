// The pairing rule of a group of piles: a touch selects a top card, and a second one that matches removes both.
// By itself it matches what adds up to a goal; a game with another test derives from it.
#pragma once

#include "engine/rule_settings.h"

namespace baize {

class CardMatcher {
 public:
  explicit CardMatcher(int matchGoal = 0) : matchGoal(matchGoal) {}
  virtual ~CardMatcher() = default;

  // Whether the two top cards go together or, with no other pile, whether the one goes alone.
  virtual bool MatchPair(CardGame& game, Pile& stack, Pile* other);
  // Answers a touch on a top card that is not marked.
  virtual ClickResult Match(CardGame& game, Pile& stack);

 protected:
  int matchGoal;
};

}  // namespace baize
