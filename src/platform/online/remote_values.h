// Tuning values that can be changed without a new build. Reads answer from the latest activation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace baize {

class RemoteValues {
 public:
  virtual ~RemoteValues() = default;

  virtual void FetchAndActivate() = 0;
  virtual void OnUpdate(std::function<void()> handler) = 0;

  virtual std::vector<std::string> Keys() const = 0;
  // 0 and false for a key that the service does not have.
  virtual int64_t GetLong(std::string_view key) const = 0;
  virtual bool GetBool(std::string_view key) const = 0;
};

}  // namespace baize
