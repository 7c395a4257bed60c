// The recurring steps of a deal. A number of cards for a pile is that many off the top of the deck, as they lie.
#pragma once

#include <initializer_list>

#include "engine/pile_group.h"

namespace baize::games {

// So many cards face down, then so many face up.
struct Portion {
  int down = 0;
  int up = 0;
};

void Deal(Pile& deck, Pile& pile, Portion portion);
// Each pile gets its whole portion before the next.
void DealEach(Pile& deck, PileRange piles, Portion portion);
// The first pile gets `first`, and each next one `step` more.
void DealStairs(Pile& deck, PileRange piles, Portion first, Portion step);
// All that is left, face down.
void DealRest(Pile& deck, Pile& stock);
inline void DealRest(Pile&& deck, Pile& stock) { DealRest(deck, stock); }

// Lays a new face-up card of the rank on each pile: club, diamond, heart, spade, and round again.
void StartWithRank(PileRange piles, int rank);

// Two packs, of these ranks, shuffled apart and then together, which draws other numbers than MakeDeck(2).
Pile MakeMergedPacks(int minVal = ACE, int maxVal = KING);
// Shuffled whole suits: for each of `suits` in turn, Ace to King so many times.
Pile MakeSuits(std::initializer_list<Suit> suits, int copies);

}  // namespace baize::games
