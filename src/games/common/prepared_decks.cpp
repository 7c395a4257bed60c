/*
 * Prepares decks and lays chosen cards out ahead of the main deal. ScatterKings and FillUpTo can
 * work as a pair, since the second allows for cards that already lie on a pile.
 */
#include "games/common/prepared_decks.h"

#include <algorithm>

#include "engine/deck.h"
#include "engine/game_state.h"
#include "games/common/dealing.h"

namespace baize::games {

Pile ShuffleTogether(std::initializer_list<Pile> decks) {
  Pile all;
  // The loop copies each deck because the list's own elements are const and dealing empties a
  // deck.
  for (Pile deck : decks) DealRest(deck, all);
  all.Shuffle();
  return all;
}

Pile MakePacksWithoutAces() { return ShuffleTogether({MakeDeck(TWO, KING), MakeDeck(TWO, KING)}); }

void StartWithSuits(PileRange piles, int rank, std::initializer_list<Suit> suits) {
  // The suits must not be empty. Two suits on four piles come out as first, second, first, second.
  for (int i = 0; i < piles.Count(); ++i) piles[i].Add({suits.begin()[i % suits.size()], rank});
}

Pile StartWithShuffledAces(PileRange piles) {
  Pile aces = MakeDeck(ACE, ACE);
  DealEach(aces, piles, {.up = 1});
  return aces;
}

void DealCounts(Pile& deck, PileRange piles, std::initializer_list<int> counts) {
  // There must be no more counts than piles.
  for (int i = 0; const int count : counts) Deal(deck, piles[i++], {.up = count});
}

void ScatterKings(PileRange piles) {
  Pile kings = MakeDeck(KING, KING);
  while (!kings.IsEmpty()) kings.MoveTop(piles[GameState::NextInt(piles.Count())]);
}

void FillUpTo(Pile deck, PileRange piles, int size) {
  // For a size of 5, a pile of 2 gets 3 cards and a pile of 6 gets none.
  for (Pile& pile : piles) Deal(deck, pile, {.up = std::max(0, size - pile.GetSize())});
}

}  // namespace baize::games
