// Who the player is to the cloud. A user is known by an id text.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace baize {

class CloudAuth {
 public:
  using User = std::optional<std::string>;

  virtual ~CloudAuth() = default;

  // Belongs to the installation, and is kept across launches.
  virtual User CurrentUser() const = 0;
  // Answers no user when the sign-in fails.
  virtual void SignIn(const std::string& accessToken, std::function<void(const User&)> done) = 0;
  virtual void SignOut() = 0;
};

}  // namespace baize
