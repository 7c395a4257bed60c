#include "services/social_android.h"

#include "services/guarded.h"

namespace baize {
namespace {

constexpr double FULLY_ACHIEVED = 100.0;

}  // namespace

SocialCloud::Provider SocialAndroid::Init() {
  if (!installer) return Provider::UNKNOWN;
  if (installer->starts_with("com.amazon")) return Provider::AMAZON;
  const bool fromOwnStore = installer == "com.android.vending" || installer->starts_with("com.google.");
  isGoogle = fromOwnStore && games != nullptr &&
             Guarded([this] { games->SignIn([this](bool success) { ProcessAuthentication(success); }); });
  return isGoogle ? Provider::GOOGLE : Provider::UNKNOWN;
}

void SocialAndroid::ProcessAuthentication(bool success) {
  for (SavedGame* saved : {&progress, &rewards}) {
    if (success && saved->NeedsReading()) Read(*saved);
  }
  host.UpdateButtons();
}

void SocialAndroid::Load(SavedGame& saved, const RecordReceiver& receiver) {
  saved.receiver = receiver;
  if (IsSignedIn()) Read(saved);
}

void SocialAndroid::Read(SavedGame& saved) {
  games->OpenSavedGame(saved.name, [this, &saved, reading = saved.BeginReading()](bool opened) {
    if (!opened) return reading.Failed();
    games->ReadSavedGame(saved.name, [reading](const std::optional<std::string>& bytes) {
      bytes ? reading.Found(bytes) : reading.Failed();
    });
  });
}

void SocialAndroid::Save(SavedGame& saved, std::string_view data) {
  if (!IsSignedIn()) return;
  if (saved.NeedsReading()) Read(saved);
  if (!saved.MayWrite()) return;
  saved.saveDataStr = data;
  games->OpenSavedGame(saved.name, [this, &saved](bool opened) {
    if (opened) games->CommitSavedGame(saved.name, saved.saveDataStr, Millis::zero());
  });
}

bool SocialAndroid::ShowAchievements() {
  if (!IsSignedIn()) return false;
  games->ShowAchievements();
  return true;
}

void SocialAndroid::ReportAchievement(std::string_view id) {
  if (IsSignedIn()) games->ReportAchievement(id, FULLY_ACHIEVED);
}

bool SocialAndroid::ShowLeaderboards() {
  if (!IsSignedIn()) return false;
  games->ShowLeaderboards();
  return true;
}

bool SocialAndroid::ShowLeaderboard(std::string_view id) {
  if (!IsSignedIn()) return false;
  games->ShowLeaderboard(id);
  return true;
}

void SocialAndroid::ReportScore(std::string_view id, int64_t val) {
  if (IsSignedIn()) games->ReportScore(id, val);
}

}  // namespace baize
