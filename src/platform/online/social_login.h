// The login to a player's account. It yields an access token, which CloudAuth turns into a user.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace baize {

class SocialLogin {
 public:
  struct Result {
    bool cancelled = false;
    std::optional<std::string> error;
    std::optional<std::string> accessToken;
  };

  virtual ~SocialLogin() = default;

  virtual void Start(std::function<void()> started) = 0;
  virtual bool HasStarted() const = 0;
  virtual void ActivateApp() = 0;

  virtual void LogIn(std::span<const std::string_view> readPermissions, std::function<void(const Result&)> done) = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual void LogOut() = 0;
};

}  // namespace baize
