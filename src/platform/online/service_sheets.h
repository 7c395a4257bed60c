// The screens of the services themselves. A vendor's service would bring its own; the embedded ones borrow the app's.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baize {

// What stands behind the account sheet.
class AccountForm {
 public:
  enum class Action { SIGN_IN, CREATE };
  enum class Outcome { SIGNED_IN, INCOMPLETE, NO_SUCH_ACCOUNT, WRONG_PASSWORD, NAME_TAKEN, UNAVAILABLE };

  virtual ~AccountForm() = default;

  // SIGNED_IN ends the login; after any other outcome the player may try again.
  virtual void Submit(Action action, std::string name, std::string password, std::function<void(Outcome)> done) = 0;
  // Ends the login. A submission that is under way is never answered.
  virtual void Cancel() = 0;
};

class ServiceSheets {
 public:
  struct Standing {
    int rank;  // equal scores share one
    std::string player;
    int64_t score;
    bool isSelf;
  };

  virtual ~ServiceSheets() = default;

  virtual void ShowAccountSheet(AccountForm& form) = 0;
  virtual void ShowConsentSheet(std::function<void(bool accepted)> answer) = 0;
  virtual void ShowAdInspector() = 0;

  // A view opens at once and is filled when the service has answered; with none when it could not.
  virtual void ShowLeaderboard(std::string_view id) = 0;
  virtual void FillLeaderboard(std::string_view id, const std::optional<std::vector<Standing>>& standings) = 0;
  virtual void ShowAchievements() = 0;
  virtual void FillAchievements(const std::optional<std::vector<std::string>>& achieved) = 0;
};

}  // namespace baize
