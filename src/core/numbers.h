// Arithmetic that the whole program must do the same way.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

namespace baize {

// Halves go to the even neighbour.
inline int RoundEven(float value) { return static_cast<int>(std::lrint(value)); }

// Stops at the ends of the type's range. Counters that come from a stored text may stand anywhere in it.
template <std::signed_integral Number>
Number SaturatingAdd(Number first, std::type_identity_t<Number> second) {
  Number sum{};
  if (!__builtin_add_overflow(first, second, &sum)) return sum;
  return second > 0 ? std::numeric_limits<Number>::max() : std::numeric_limits<Number>::min();
}

// A stored number of an entry in a table of `count`; one outside the table counts as 0.
constexpr int IndexOrZero(int number, int count) { return number >= 0 && number < count ? number : 0; }

}  // namespace baize
