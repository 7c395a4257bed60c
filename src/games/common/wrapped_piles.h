// Foundations and working piles that are built round the corner, or in another order that no plain setting names.
#pragma once

#include "engine/card_rules.h"
#include "games/common/drop_tests.h"

namespace baize::games {

inline constexpr Sequence DOWN_ANY_SUIT_WRAPPED{Direction::DOWN, Suits::ANY, Wrap::YES};
inline constexpr Sequence DOWN_ALTERNATING_WRAPPED{Direction::DOWN, Suits::ALT_COLOR, Wrap::YES};
inline constexpr Sequence UP_ANY_SUIT_WRAPPED{Direction::UP, Suits::ANY, Wrap::YES};
inline constexpr Sequence NEIGHBOUR_IN_SUIT_WRAPPED{Direction::UP_OR_DOWN, Suits::SAME, Wrap::YES};

// Thirteen cards from any rank, on past the King.
RuleSettings RoundFoundation(Sequence order = UP_IN_SUIT_WRAPPED);
// The same, started only with the rank that the board's first pile was started with.
RuleSettings SameStartFoundation(Sequence order = UP_IN_SUIT_WRAPPED);

// Working piles between which cards move one at a time...
RuleSettings SinglesInOrder(Sequence order, DropEmpty onEmpty);
// ...and those between which runs move.
RuleSettings RunsInOrder(Sequence order, DropEmpty onEmpty);

// For piles that are dealt face up: their take tests alone decide what may be lifted.
class OpenPileRules final : public CardRules {
 public:
  bool CanTake(CardGame& game, Pile& source, int pos, int num) override;
};

}  // namespace baize::games
