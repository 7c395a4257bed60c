// Conditions that keep a pile shut to some cards, or until other piles have come far enough.
#pragma once

#include "engine/rule_settings.h"

namespace baize::games {

bool LeavesBottomCard(const TakeAttempt& take);
// Nothing is lifted...
TakeTest TakenOnceEmpty(PileGroup piles);
// ...or nothing is laid while any of these piles holds a card.
DropTest OpensOnceEmpty(PileGroup piles);
DropTest NeverFrom(PileGroup sources);

// An empty pile takes only the rank that its slot shows.
bool StartsWithSlotRank(const DropAttempt& drop);
// Says nothing of an empty pile.
bool HasSuitOfBottomCard(const DropAttempt& drop);
bool HoldsRank(const Pile& pile, int rank);

// For foundations that open one after another: each shows its start rank once the one before it is started.
void ShowRanksInTurn(PileRange foundations, int firstRank, int step = 0);

}  // namespace baize::games
