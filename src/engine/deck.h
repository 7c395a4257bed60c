// Shuffled packs, face down, in a pile that is not on the board. A plain `Pile scratch;` is an empty one.
// Each call draws one number from the deal generator for each card, so the order of the calls is part of a deal.
#pragma once

#include "engine/pile.h"

namespace baize {

// Suit by suit the ranks minVal to maxVal, counted round the corner: (7, 14) is the short pack with its Aces.
Pile MakeDeck(int minVal, int maxVal);
Pile MakeDeck(int packs = 1);

}  // namespace baize
