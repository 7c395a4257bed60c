// Reads remote tuning values. Each read brings its own default, so the app behaves the same when the service has never
// answered or does not exist. The first read starts the service.
#pragma once

#include <optional>

#include "platform/online/remote_values.h"
#include "services/single.h"

namespace baize {

class RemoteConfig : public Single<RemoteConfig> {
 public:
  static constexpr std::string_view RATE_ME_STAR_COUNT_PROMPT = "RATE_ME_STAR_COUNT_PROMPT";
  static constexpr std::string_view SOCIAL_SIGN_IN_STAR_COUNT_PROMPT = "SOCIAL_SIGN_IN_STAR_COUNT_PROMPT";
  static constexpr std::string_view HIDE_STARS = "HIDE_STARS";

  explicit RemoteConfig(RemoteValues* service) : Single(this), service(service) {}

  static int64_t GetConfigLong(std::string_view key, int64_t defaultVal, int64_t minVal, int64_t maxVal);
  static bool GetConfigBool(std::string_view key, bool defaultVal);

 private:
  void Init();

  RemoteValues* service;
  bool started = false;
  // Tells a key that the service lacks from one whose value is 0 or false. None when they could not be listed.
  std::optional<std::vector<std::string>> keys;
};

}  // namespace baize
