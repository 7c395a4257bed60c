// How a pile fans its cards out inside its rectangle. All lengths are board units.
#pragma once

#include <span>
#include <vector>

#include "engine/card.h"

namespace baize {

enum class Spray {
  NONE,         // all on one spot
  PILE,         // the top `size` cards each a little further right and up
  SOUTH,        // downward, closer below a face-down card, squeezed into the room of `size` full steps
  SOUTH_EQUAL,  // the same, whatever the face
  EAST,         // the top `size` + 1 cards fanned to the right
  WEST,         // the same to the left
};

struct Spread {
  Spray spray = Spray::NONE;
  int size = 0;

  Size Extent() const;
  // Where the slot picture and the bottom card lie.
  Point BaseOffset() const;
  // Where each card lies.
  void CalcOffsets(std::span<const Card> cards, std::vector<Point>& offsets) const;
};

constexpr Spread Squared(int size) { return {Spray::PILE, size}; }
constexpr Spread South(int size) { return {Spray::SOUTH, size}; }
constexpr Spread SouthEqual(int size) { return {Spray::SOUTH_EQUAL, size}; }
constexpr Spread East(int size) { return {Spray::EAST, size}; }
constexpr Spread West(int size) { return {Spray::WEST, size}; }

inline constexpr Spread SQUARED = Squared(3);
inline constexpr Spread ONE_SPOT{Spray::NONE, 0};

}  // namespace baize
