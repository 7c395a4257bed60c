// The piles of the games in which a card is played onto one a rank above or below it, King and Ace being neighbours.
#pragma once

#include "engine/board.h"
#include "games/common/layout.h"

namespace baize::games {

// Takes one such card at a time, counts as a foundation, and never stands in the way of a win.
RuleSettings GolfTarget(DropEmpty onEmpty = DropEmpty::NONE);

// A waste and then the stock that is turned onto it once. The stock lies at x, and the two swap places with the side.
void AddGolfWasteAndStock(Board& board, const Sides<int>& x, int y, PileRules wasteRules);

}  // namespace baize::games
