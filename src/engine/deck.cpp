/*
 * Adds each suit's ranks in order and wraps the high ones, so more packs are just a longer count.
 */
#include "engine/deck.h"

namespace baize {

Pile MakeDeck(int minVal, int maxVal) {
  Pile deck;
  for (const Suit suit : SUITS) {
    for (int value = minVal; value <= maxVal; ++value) deck.Add({suit, WrapRank(value)});
  }
  deck.Shuffle();
  return deck;
}

Pile MakeDeck(int packs) { return MakeDeck(ACE, SUIT_SIZE * packs); }

}  // namespace baize
