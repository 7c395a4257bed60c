// For boards whose piles form a figure, such as a ring or a cross, that moves as a whole.
#pragma once

#include <initializer_list>

#include "engine/board.h"

namespace baize::games {

// Places that are given by their distances from an origin.
Places PlacedFrom(Place origin, Places offsets);

// How far a figure moves right to make room for the stock, which stands to its left only on a wide screen.
int ShiftForWideStock(int room);

// Puts the same help label on each of the piles.
void LabelEach(Board& board, HelpKey label, std::initializer_list<int> piles);

}  // namespace baize::games
