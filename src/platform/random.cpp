/*
 * Both functions draw from one shared generator, which is seeded from std::random_device when the
 * first number is drawn.
 */
#include "platform/random.h"

#include <random>

namespace baize {
namespace {

std::minstd_rand& Source() {
  static std::minstd_rand source{std::random_device{}()};
  return source;
}

}  // namespace

int RandomInt(int count) { return count > 0 ? std::uniform_int_distribution(0, count - 1)(Source()) : 0; }

float RandomFloat() { return std::uniform_real_distribution(0.F, 1.F)(Source()); }

}  // namespace baize
