// Deals that lay the cards of the table face up.
#pragma once

#include <initializer_list>

#include "engine/board.h"

namespace baize::games {

// So many cards on each pile, and the rest on the stock.
void DealOpen(Pile deck, PileRange piles, int cardsEach, Pile& stock);

// A card to each of the piles in turn, so many times over.
struct DealRounds {
  PileGroup piles;
  int rounds = 1;
};

// Deals one pack onto the empty board so that no pile gets a rank twice.
void DealDistinctRanks(Board& board, std::initializer_list<DealRounds> plan);

}  // namespace baize::games
