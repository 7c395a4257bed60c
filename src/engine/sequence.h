// A way in which cards follow each other, such as "down in alternating colours" or "up in suit, round the corner".
#pragma once

#include <algorithm>
#include <span>

#include "engine/card.h"

namespace baize {

enum class Direction { UP, DOWN, UP_OR_DOWN };
enum class Suits { ANY, SAME, OTHER, SAME_COLOR, ALT_COLOR };
// Whether King and Ace are neighbours.
enum class Wrap { NO, YES };

struct Sequence {
  Direction direction;
  Suits suits = Suits::ANY;
  Wrap wrap = Wrap::NO;
  int step = 1;

  // Whether `card` may lie on `under`.
  constexpr bool Follows(Card card, Card under) const {
    const auto is = [&](int value) { return card.value == (wrap == Wrap::YES ? WrapRank(value) : value); };
    return SuitsFit(card, under) && ((direction != Direction::DOWN && is(under.value + step)) ||
                                     (direction != Direction::UP && is(under.value - step)));
  }

  // Whether each card follows the one before it, whichever way up they lie.
  constexpr bool IsRun(std::span<const Card> cards) const {
    return std::ranges::adjacent_find(cards, [this](Card under, Card card) { return !Follows(card, under); }) ==
           cards.end();
  }

  constexpr bool SuitsFit(Card card, Card under) const {
    switch (suits) {
      case Suits::SAME:
        return card.suit == under.suit;
      case Suits::OTHER:
        return card.suit != under.suit;
      case Suits::SAME_COLOR:
        return card.Color() == under.Color();
      case Suits::ALT_COLOR:
        return card.Color() != under.Color();
      case Suits::ANY:
        break;
    }
    return true;
  }
};

}  // namespace baize
