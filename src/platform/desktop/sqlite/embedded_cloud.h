// The cloud identity and the documents that it guards. A sign-in trades an access token for a token of this
// installation, which the preferences keep; with it, the user's own document can be reached and no other.
#pragma once

#include "platform/desktop/sqlite/services_db.h"
#include "platform/online/cloud_auth.h"
#include "platform/online/document_database.h"
#include "platform/preferences.h"

namespace baize {

class EmbeddedCloud final : public CloudAuth, public DocumentDatabase {
 public:
  static constexpr std::string_view USER_KEY = "CloudUserId";
  static constexpr std::string_view TOKEN_KEY = "CloudUserToken";

  EmbeddedCloud(ServicesDb& db, Preferences& preferences, const Clock& clock)
      : db(db), preferences(preferences), clock(clock) {}

  User CurrentUser() const override;
  void SignIn(const std::string& accessToken, std::function<void(const User&)> done) override;
  void SignOut() override;

  void Read(const Path& path, std::function<void(std::optional<Fields>)> done) override;
  void Write(const Path& path, const Fields& read, const Fields& fields,
             std::function<void(WriteOutcome)> done) override;

 private:
  std::string Token() const;
  void KeepUser(Preferences::Value userId, Preferences::Value token);
  // Runs the job in one transaction with the check that the current user owns the document. A job that writes takes
  // the write lock first, so that nothing it reads can change before it commits.
  void RunAsOwner(const Path& path, ServicesDb::Job job, std::function<void(bool succeeded)> done, bool writes = false);

  ServicesDb& db;
  Preferences& preferences;
  const Clock& clock;
  int signOuts = 0;
};

}  // namespace baize
