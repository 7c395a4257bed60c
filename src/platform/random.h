// Chance for what is only shown. Whatever decides a game draws from the deal generator instead.
#pragma once

namespace baize {

// 0 to count - 1, or 0 when count is not positive.
int RandomInt(int count);
// 0 to 1.
float RandomFloat();

}  // namespace baize
