// Deals that set cards aside, such as the Aces for the foundations, and the decks that are left.
#pragma once

#include <initializer_list>

#include "engine/pile_group.h"

namespace baize::games {

// Lays the decks on one another, the first lowest, and shuffles them as one.
Pile ShuffleTogether(std::initializer_list<Pile> decks);
// Two packs shuffled apart and then together.
Pile MakePacksWithoutAces();

// Lays a new face-up card of the rank on each pile, of each of the suits in turn and round again.
void StartWithSuits(PileRange piles, int rank, std::initializer_list<Suit> suits);
// Shuffles the four Aces and lays one on each pile. Answers those that are left over.
Pile StartWithShuffledAces(PileRange piles);

// Each pile in turn gets its own number of cards, face up.
void DealCounts(Pile& deck, PileRange piles, std::initializer_list<int> counts);
// Shuffles the four Kings and lays each on a pile drawn by lot, where the rest of the deal will bury it.
void ScatterKings(PileRange piles);
// Each pile in turn is made up to so many cards, face up.
void FillUpTo(Pile deck, PileRange piles, int size);

}  // namespace baize::games
