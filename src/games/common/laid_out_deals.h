// Deals for games that lay some cards out before they shuffle the others.
#pragma once

#include <functional>

#include "engine/board.h"

namespace baize::games {

// Shuffled packs that lay rank by rank before, within a rank pack by pack (counted from 0) and suit by suit.
Pile MakePacksByRank(int packs, const std::function<bool(Card card, int pack)>& isLeftOut);

// One pack: the Aces on the foundations, a card on each space, and the rest, shuffled once more, on the stock.
void DealAroundAces(Board& board, PileGroup foundations, PileGroup spaces, int stock);

}  // namespace baize::games
