// The recurring conditions on a lift or a drop, for RuleSettings::TakeIf and DropIf. Each can only refuse: what it lets
// through must still suit the pile's settings.
#pragma once

#include "engine/rule_settings.h"
#include "engine/sequence.h"

namespace baize::games {

// Round the corner, so that King and Ace are neighbours.
inline constexpr Sequence UP_IN_SUIT_WRAPPED{Direction::UP, Suits::SAME, Wrap::YES};
inline constexpr Sequence DOWN_IN_SUIT_WRAPPED{Direction::DOWN, Suits::SAME, Wrap::YES};
inline constexpr Sequence ONE_STEP_WRAPPED{Direction::UP_OR_DOWN, Suits::ANY, Wrap::YES};

// The lifted cards form a run.
TakeTest IsRun(Sequence sequence);

// On a pile with cards, the card follows the top one. Says nothing of an empty pile.
DropTest Builds(Sequence sequence);
// Applies a test to an empty pile only.
DropTest WhenEmpty(DropTest test);
DropTest HoldsAtMost(int cards);
DropTest ComesFrom(PileGroup sources);

// An empty pile takes only this rank...
DropTest StartsWith(int rank);
// ...or only the rank of another pile's bottom card.
DropTest StartsLike(int pile);
// No two foundations of the group start with the same card. The pile that the card comes from does not count.
DropTest NoTwinStart(PileGroup foundations);

// A group may hold one card more than there are empty piles among `spaces`, the target not counted. The drop mark
// ignores the limit, so that the player who lets go there is told about it.
DropTest WithinMoveLimit(PileGroup spaces);

}  // namespace baize::games
