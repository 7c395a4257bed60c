/*
 * Carries a sign-in from the login through its access token to a cloud user, then reads and writes
 * the two records in that user's document. Init starts the login, and OnStarted resumes a
 * remembered sign-in or runs a LogIn that came too early. Each load or save first passes
 * RequireCloudUser. Answers arrive later through callbacks, so signInNumber marks which sign-in a
 * request for a user belongs to.
 */
#include "services/social_facebook.h"

#include <array>

#include "core/packer.h"
#include "core/storage.h"
#include "core/unix_time.h"
#include "services/guarded.h"
#include "services/social_api.h"

namespace baize {
namespace {

constexpr std::array<std::string_view, 2> READ_PERMISSIONS{"public_profile", "email"};

}  // namespace

SocialCloud::Provider SocialFacebook::Init() {
  if (login != nullptr) Guarded([this] { login->Start([this] { OnStarted(); }); });
  return Provider::FACEBOOK;
}

bool SocialFacebook::HasSocialSignIn() const { return cloudAuth != nullptr && login != nullptr && login->HasStarted(); }

void SocialFacebook::OnStarted() {
  login->ActivateApp();
  loggedInWithFacebook = Storage::GetBool(LOGGED_IN_WITH_FACEBOOK, false);
  if (loggedInWithFacebook) {
    // After a launch there is no access token yet, so this gets a user only if the cloud still
    // remembers one.
    OnAuthSuccess();
    loginOnInit = false;
  } else if (loginOnInit) {
    LogIn();
  }
  host.RefreshSignIn();
}

void SocialFacebook::LogIn() {
  // Before the login has started the wish is only noted, and OnStarted acts on it. A call during a
  // running login does not begin a second one.
  loginOnInit = !HasSocialSignIn() || loggingIn;
  if (loginOnInit) return;
  accessToken.clear();
  ForgetSignIn();
  loggingIn = Guarded([this] {
    // Without this sign-out GetCloudUser could find the earlier user still current and never use
    // the new token.
    cloudAuth->SignOut();
    if (login->IsLoggedIn()) login->LogOut();
    login->LogIn(READ_PERMISSIONS, [this](const SocialLogin::Result& result) { ProcessAuthentication(result); });
  });
}

void SocialFacebook::LogOut() {
  ForgetSignIn();
  // With the key left in place, OnStarted would resume the sign-in at the next launch.
  Storage::DeleteKey(LOGGED_IN_WITH_FACEBOOK);
  Storage::Save();
}

void SocialFacebook::ForgetSignIn() {
  // A request made under number 3 finds 4 when its answer comes, and OnAuthSuccess drops it.
  ++signInNumber;
  loggedInWithFacebook = false;
  cloudUser.reset();
  progress.ForgetSignIn();
  rewards.ForgetSignIn();
}

void SocialFacebook::ProcessAuthentication(const SocialLogin::Result& result) {
  loggingIn = false;
  // LogIn has already cleared loggedInWithFacebook, so after a cancelled or failed login a load or
  // save does not ask the player again.
  if (result.cancelled || result.error || !result.accessToken) return;
  accessToken = *result.accessToken;
  loggedInWithFacebook = true;
  Storage::SetBool(LOGGED_IN_WITH_FACEBOOK, true);
  Storage::SetInt(SocialAPI::SIGN_IN_PROMPT, SocialAPI::PROMPT_SIGNED_IN);
  Storage::Save();
  OnAuthSuccess();
}

void SocialFacebook::OnAuthSuccess() {
  GetCloudUser([this, number = signInNumber](const CloudAuth::User& user) {
    if (number != signInNumber) return;
    cloudUser = user;
    for (CloudRecord* record : {&progress, &rewards}) {
      if (record->NeedsReading()) Load(*record);
    }
    host.UpdateButtons();
    host.RefreshSignIn();
  });
}

void SocialFacebook::GetCloudUser(const std::function<void(const CloudAuth::User&)>& done) {
  if (cloudAuth == nullptr) return done(std::nullopt);
  if (const CloudAuth::User user = cloudAuth->CurrentUser()) return done(user);
  // Without a token, or when the guarded call fails, `done` is told at once that there is no user.
  if (accessToken.empty() || !Guarded([&] { cloudAuth->SignIn(accessToken, done); })) done(std::nullopt);
}

bool SocialFacebook::RequireCloudUser() {
  // A LogIn that goes ahead clears loggedInWithFacebook, so a second call right after it only
  // answers false.
  if (loggedInWithFacebook && !cloudUser) LogIn();
  return cloudUser.has_value();
}

void SocialFacebook::LoadProgressData(const RecordReceiver& receiver) {
  // Kept before the load is tried: if there is no cloud user yet, OnAuthSuccess can load the
  // record later for this receiver.
  progress.receiver = receiver;
  Load(progress);
}

void SocialFacebook::LoadRewardsData(const RecordReceiver& receiver) {
  rewards.receiver = receiver;
  Load(rewards);
}

// Stored documents have their update time in seconds after a progress save and in milliseconds after a rewards save.
void SocialFacebook::SaveProgressData(std::string_view data) { Save(progress, data, UnixTime::CurrentTimeSecs); }

void SocialFacebook::SaveRewardsData(std::string_view data) { Save(rewards, data, UnixTime::CurrentTimeMillis); }

void SocialFacebook::Load(CloudRecord& record) {
  if (!RequireCloudUser()) return;
  const auto deliver = [reading = record.BeginReading()](const std::optional<Database::Value>& value) {
    // No value at all means that the read failed. A value that is not a string means that the
    // record is absent, which is a valid answer.
    if (!value) return reading.Failed();
    const auto* packed = std::get_if<std::string>(&*value);
    packed != nullptr ? reading.Found(Packer::Unpack(*packed)) : reading.FoundAbsent();
  };
  database.GetUserProperty(*cloudUser, record.name, std::monostate{}, deliver);
}

void SocialFacebook::Save(CloudRecord& record, std::string_view data, int64_t (*updateTime)()) {
  if (!RequireCloudUser()) return;
  if (record.NeedsReading()) Load(record);
  // The data is offered to Keep only when MayWrite agrees, and a write starts only when Keep does
  // too.
  if (record.MayWrite() && record.Keep(data)) WriteMerged(record, updateTime);
}

void SocialFacebook::WriteMerged(CloudRecord& record, int64_t (*updateTime)()) {
  // Only another sign-in takes the cloud user away, and that ends the round.
  if (!cloudUser) return;
  const CloudRecord::Saving saving = record.BeginSaving();
  const auto change = [saving, name = record.name, updateTime](const Database::Fields& document) {
    const auto field = document.find(name);
    const auto* packed = field != document.end() ? std::get_if<std::string>(&field->second) : nullptr;
    const std::optional<std::string> text = saving.Merge(packed != nullptr ? Packer::Unpack(*packed) : std::nullopt);
    std::optional<Database::Fields> fields;
    if (text) {
      // The time is taken when the fields are built, not when the save was asked for.
      fields = {{std::string(name), Packer::Pack(*text)},
                {"lastUpdateProvider", "facebook"},
                {"lastUpdateTime", updateTime()}};
    }
    return fields;
  };
  database.UpdateUser(*cloudUser, change, [this, saving, &record, updateTime](bool succeeded) {
    // Ended decides whether another round is due. The record may be held by reference because both
    // records are members of this object.
    if (saving.Ended(succeeded)) WriteMerged(record, updateTime);
  });
}

}  // namespace baize
