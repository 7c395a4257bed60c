// The recurring consequences of an action, for a game's PostAction. All are safe on the empty piles of a LOAD.
#pragma once

#include <initializer_list>

#include "engine/board.h"
#include "engine/sequence.h"

namespace baize::games {

// Shows the stock as one that redeals, which is also what lets it, until it has been redealt so many times.
void LimitRedeals(Pile& stock, int redeals);

// Shows on each foundation the rank that the first of them was started with.
void ShowStartRank(PileRange foundations);

// Each empty space in turn gets, face up, the top card of the first of the sources that has one.
void RefillSpaces(Board& board, PileGroup spaces, std::initializer_list<int> sources);

// Whether the top thirteen cards run from King to Ace, face up.
bool HasFullRun(const Pile& pile, Suits suits = Suits::SAME);
// Takes one such run off each pile that has one, and out of the game.
void RemoveFullRuns(PileRange piles, Suits suits = Suits::SAME);

}  // namespace baize::games
