// The platform's log: one line for each failure that the player is not told about.
#pragma once

#include <string_view>

namespace baize {

void Log(std::string_view line);

}  // namespace baize
