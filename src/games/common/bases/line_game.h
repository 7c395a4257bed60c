// Games that lay the pack out as one line, read row by row, which closes up whenever cards leave it.
#pragma once

#include <optional>

#include "engine/card_game.h"

namespace baize::games {

class LineGame : public CardGame {
 protected:
  static constexpr PileGroup LINE{0, PACK_SIZE - 1};

  // The game is won when no more than `cardsLeft` cards remain.
  void AddLineBoard(const RuleSettings& settings, int cardsLeft = 0);
  void AddItemContents() override;
};

// Those in which the player touches two cards, to remove a run that they mark out.
class RunRemovalGame : public LineGame {
 protected:
  void AddRunBoard(int cardsLeft = 0);
  // The spaces whose cards leave, if any do. The ends are one space while no other card is selected.
  virtual std::optional<PileGroup> RunToRemove(PileGroup ends) const = 0;

 private:
  class WorkingMatcher;

  void RemoveRun(PileGroup run);
};

}  // namespace baize::games
