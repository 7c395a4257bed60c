// Piles on which the four cards of a rank are gathered, to leave the table together.
#pragma once

#include "engine/rule_settings.h"

namespace baize::games {

inline constexpr int RANK_SET_SIZE = 4;

// Takes a card of its top card's rank, or any card while it is empty.
RuleSettings RankSetPile();
// Takes the top four cards of each pile that has so many out of the game.
void RemoveRankSets(PileRange piles);

}  // namespace baize::games
