#include "games/common/dealing.h"

#include "engine/deck.h"

namespace baize::games {

void Deal(Pile& deck, Pile& pile, Portion portion) {
  deck.Move(pile, portion.down, MoveOrder::SAME, Face::DOWN);
  deck.Move(pile, portion.up, MoveOrder::SAME, Face::UP);
}

void DealEach(Pile& deck, PileRange piles, Portion portion) { DealStairs(deck, piles, portion, {}); }

void DealStairs(Pile& deck, PileRange piles, Portion first, Portion step) {
  for (int i = 0; i < piles.Count(); ++i) {
    Deal(deck, piles[i], {.down = first.down + step.down * i, .up = first.up + step.up * i});
  }
}

void DealRest(Pile& deck, Pile& stock) { deck.MoveAll(stock, MoveOrder::SAME, Face::DOWN); }

void StartWithRank(PileRange piles, int rank) {
  for (int i = 0; i < piles.Count(); ++i) piles[i].Add({SUITS[i % SUITS.size()], rank});
}

Pile MakeMergedPacks(int minVal, int maxVal) {
  Pile deck = MakeDeck(minVal, maxVal);
  DealRest(MakeDeck(minVal, maxVal), deck);
  deck.Shuffle();
  return deck;
}

Pile MakeSuits(std::initializer_list<Suit> suits, int copies) {
  Pile deck;
  for (const Suit suit : suits) {
    for (int value = ACE; value <= SUIT_SIZE * copies; ++value) deck.Add({suit, WrapRank(value)});
  }
  deck.Shuffle();
  return deck;
}

}  // namespace baize::games
