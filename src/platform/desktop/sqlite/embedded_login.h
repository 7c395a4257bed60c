// Accounts with a name and a password, behind the account sheet. A login yields a random access token that is good for
// one sign-in within a few minutes.
#pragma once

#include "platform/desktop/sqlite/services_db.h"
#include "platform/online/service_sheets.h"
#include "platform/online/social_login.h"

namespace baize {

class EmbeddedLogin final : public SocialLogin, private AccountForm {
 public:
  EmbeddedLogin(ServicesDb& db, ServiceSheets& sheets, const Clock& clock, unsigned passwordIterations)
      : db(db), sheets(sheets), clock(clock), passwordIterations(passwordIterations) {}

  void Start(std::function<void()> started) override;
  bool HasStarted() const override { return hasStarted; }
  // Launches are not counted.
  void ActivateApp() override {}

  // An account holds nothing but its name, so there is nothing to ask permission for.
  void LogIn(std::span<const std::string_view> readPermissions, std::function<void(const Result&)> done) override;
  bool IsLoggedIn() const override { return loggedIn; }
  void LogOut() override { loggedIn = false; }

 private:
  void Submit(Action action, std::string name, std::string password, std::function<void(Outcome)> done) override;
  void Cancel() override { Finish({.cancelled = true}); }
  void Finish(const Result& result);

  ServicesDb& db;
  ServiceSheets& sheets;
  const Clock& clock;
  unsigned passwordIterations;
  bool hasStarted = false;
  bool loggedIn = false;
  std::function<void(const Result&)> loginDone;
  int loginsFinished = 0;
};

}  // namespace baize
