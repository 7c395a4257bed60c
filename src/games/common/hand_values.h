// What cards are worth: as pips, as a poker hand and as a cribbage hand.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "engine/pile_group.h"

namespace baize::games {

// A court card counts ten.
constexpr int Pips(Card card) { return std::min<int>(card.value, TEN); }
int TotalPips(std::span<const Card> cards);

// The American scale, from 2 for a pair to 100 for a royal flush.
int PokerValue(const std::array<Card, 5>& hand);
// Fifteens, pairs, runs, flush and his nobs. The Ace is low.
int CribbageValue(const std::array<Card, 4>& hand, Card starter);

// The top cards of the piles `first`, `first + step` and so on.
template <size_t SIZE>
std::array<Card, SIZE> HandAt(PileRange piles, int first, int step = 1) {
  std::array<Card, SIZE> hand;
  for (int i = 0; i < std::ssize(hand); ++i) hand[i] = piles[first + step * i].TopCard();
  return hand;
}

}  // namespace baize::games
