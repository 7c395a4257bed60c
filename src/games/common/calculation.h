// Foundations that each count up in a step of their own, whatever the suit and round the corner: by twos from a Two,
// for one, the ranks run 2 4 6 8 10 Q A 3 5 7 9 J K.
#pragma once

#include <functional>

#include "engine/rule_settings.h"

namespace baize::games {

RuleSettings CountingFoundation(DropEmpty start, std::function<int(const Pile&)> stepOf);
// One whose step is the rank that it was started with.
RuleSettings CalculationFoundation();

// Gives the piles the slot pictures of `firstRank` and the ranks above it, in turn.
void ShowRisingRanks(PileRange piles, int firstRank);
// Starts them with the Ace of clubs, the Two of diamonds and so on. Answers the rest of that pack, unshuffled.
Pile StartCalculation(PileRange foundations);

}  // namespace baize::games
