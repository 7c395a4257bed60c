// Clears the app's cache, after asking.
#pragma once

namespace baize {

class CacheController {
 public:
  static void ShowClearCacheOption();

 private:
  static void ClearCache();
};

}  // namespace baize
