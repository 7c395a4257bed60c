// Knows whether a game is decided, plays it out a move at a time, and finds the cards that can move, for hints.
// It goes through the piles' own rules, so it makes no move that the player could not.
#pragma once

#include <optional>
#include <vector>

#include "engine/pile_group.h"

namespace baize {

class CardGame;

class AutoCompleter {
 public:
  // The lowest card of a group that can move.
  struct Movable {
    int stack;
    int card;
  };
  enum class Search { FIRST_MOVE, ALL_MOVES };

  explicit AutoCompleter(CardGame& game) : game(game) {}
  virtual ~AutoCompleter() = default;

  virtual bool CanComplete() = 0;
  // False when it found no move.
  virtual bool NextStep() = 0;

  // Completion waits until these piles are empty.
  void SetReqEmpty(PileGroup piles) { reqEmpty = piles; }
  bool CheckPreReq() const;

  // The search goes on from where it last stopped, and keeps what it found until the cache is reset.
  const std::vector<Movable>& GetStacksWithMoves(Search search);
  void ResetSearchCache();

 protected:
  // Asks `move` of each pile that holds cards until one moves, starting after the pile that moved last. That spreads
  // the moves over the piles, where a fixed start would empty the first pile first.
  template <typename Move>
  bool StepInTurn(PileRange piles, Move move) {
    for (int i = 0; i < piles.Count(); ++i) {
      const int turn = (stepFromIdx + i) % piles.Count();
      if (piles[turn].IsEmpty() || !move(piles[turn])) continue;
      stepFromIdx = (turn + 1) % piles.Count();
      return true;
    }
    return false;
  }

  bool CanTakeTop(Pile& source, int num) const;

  CardGame& game;

 private:
  bool HasTarget(Pile& source, int num) const;

  std::optional<PileGroup> reqEmpty;
  std::vector<Movable> cachedStacksWithMoves;
  int searchStacksFrom = 0;
  int searchCardsFrom = 1;
  int stepFromIdx = 0;
};

}  // namespace baize
