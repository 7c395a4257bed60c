/*
 * Reads values through the service, which the first read starts, and falls back to the caller's
 * default when there is no service or it throws.
 */
#include "services/remote_config.h"

#include <algorithm>
#include <utility>

#include "services/guarded.h"

namespace baize {

void RemoteConfig::Init() {
  // Set before the service is called, so a start that throws is not tried again.
  if (std::exchange(started, true)) return;
  keys = service->Keys();
  service->FetchAndActivate();
  service->OnUpdate([this] { keys = service->Keys(); });
}

int64_t RemoteConfig::GetConfigLong(std::string_view key, int64_t defaultVal, int64_t minVal, int64_t maxVal) {
  int64_t value = 0;
  const auto read = [&] {
    inst->Init();
    value = inst->service->GetLong(key);
  };
  if (inst == nullptr || inst->service == nullptr || !Guarded(read)) return defaultVal;
  // A 0 may be a real value or a missing key. With a range of 5 to 50 and a default of 20, a
  // listed key gives 5 and an unlisted one 20.
  if (value == 0) {
    if (!inst->keys) return 0;
    if (std::ranges::count(*inst->keys, key) == 0) value = defaultVal;
  }
  return std::min(std::max(value, minVal), maxVal);
}

bool RemoteConfig::GetConfigBool(std::string_view key, bool defaultVal) {
  bool value = defaultVal;
  if (inst == nullptr || inst->service == nullptr) return value;
  Guarded([&] {
    inst->Init();
    if (inst->keys && std::ranges::count(*inst->keys, key) > 0) value = inst->service->GetBool(key);
  });
  return value;
}

}  // namespace baize
