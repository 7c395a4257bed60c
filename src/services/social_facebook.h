// The provider that the sign-in popup offers. A login yields an access token, the token a cloud user, and that user's
// document holds the two records in their packed form. A sign-in is remembered across launches.
#pragma once

#include "platform/online/online_services.h"
#include "services/cloud_record.h"
#include "services/database.h"
#include "services/services_host.h"
#include "services/single.h"

namespace baize {

class SocialFacebook final : public SocialCloud, public Single<SocialFacebook> {
 public:
  static constexpr std::string_view LOGGED_IN_WITH_FACEBOOK = "LoggedInWithFacebook";

  SocialFacebook(const OnlineServices& online, ServicesHost& host)
      : Single(this), login(online.socialLogin), cloudAuth(online.cloudAuth), database(online.documents), host(host) {}

  Provider Init() override;
  bool HasSocialSignIn() const override;

  void LoadProgressData(const RecordReceiver& receiver) override;
  void SaveProgressData(std::string_view data) override;
  void LoadRewardsData(const RecordReceiver& receiver) override;
  void SaveRewardsData(std::string_view data) override;

  bool IsSignedIn() const { return HasSocialSignIn() && loggedInWithFacebook; }
  // Always a fresh login: whoever was signed in is signed out first.
  void LogIn();
  // Only this provider forgets the sign-in; the login and the cloud keep theirs until the next LogIn.
  void LogOut();

 private:
  void OnStarted();
  void ProcessAuthentication(const SocialLogin::Result& result);
  void OnAuthSuccess();
  void GetCloudUser(const std::function<void(const CloudAuth::User&)>& done);
  void ForgetSignIn();
  // A sign-in that has no cloud user is of no use, so this asks for a new one.
  bool RequireCloudUser();
  void Load(CloudRecord& record);
  void Save(CloudRecord& record, std::string_view data, int64_t (*updateTime)());
  void WriteMerged(CloudRecord& record, int64_t (*updateTime)());

  SocialLogin* login;
  CloudAuth* cloudAuth;
  Database database;
  ServicesHost& host;

  bool loggedInWithFacebook = false;
  bool loggingIn = false;
  bool loginOnInit = false;
  std::string accessToken;
  CloudAuth::User cloudUser;
  // Tells the answer to an earlier sign-in from the answer to this one.
  int signInNumber = 0;
  CloudRecord progress{SAVE_PROGRESS_FILENAME};
  CloudRecord rewards{SAVE_REWARDS_FILENAME};
};

}  // namespace baize
