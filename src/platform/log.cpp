#include "platform/log.h"

#include <iostream>

namespace baize {

void Log(std::string_view line) { std::cerr << line << '\n'; }

}  // namespace baize
