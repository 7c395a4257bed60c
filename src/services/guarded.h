// A call into a service whose failure must not reach the game.
#pragma once

#include <exception>

namespace baize {

// False when the call threw.
template <typename Call>
bool Guarded(Call call) {
  try {
    call();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace baize
