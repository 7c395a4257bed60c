// The advertising service. The app starts it and may open its inspector, but never asks it for an advert.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace baize {

class AdvertService {
 public:
  virtual ~AdvertService() = default;

  virtual void Start(std::function<void()> started) = 0;
  virtual void OpenInspector(std::function<void(std::optional<std::string> error)> done) = 0;
};

}  // namespace baize
