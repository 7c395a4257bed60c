// The calendar time, counted from the start of 1970 in UTC.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace baize {

class UnixTime {
 public:
  static int64_t CurrentTimeMillis() { return Platform::Current().clock.UnixMillis(); }
  static int64_t CurrentTimeSecs() { return CurrentTimeMillis() / 1000; }
};

}  // namespace baize
