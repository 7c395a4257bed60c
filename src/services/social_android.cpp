/*
 * Connects the two records to the device's saved games. Init chooses the provider by the installer
 * and begins the sign-in, whose success starts the reads that were asked for earlier. A save runs
 * in rounds of open, read, merge and commit, while CloudRecord decides what may be written.
 */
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
  // When this ends up false, IsSignedIn stops before it touches `games`, which may be null.
  isGoogle = fromOwnStore && games != nullptr &&
             Guarded([this] { games->SignIn([this](bool success) { ProcessAuthentication(success); }); });
  return isGoogle ? Provider::GOOGLE : Provider::UNKNOWN;
}

void SocialAndroid::ProcessAuthentication(bool success) {
  for (CloudRecord* saved : {&progress, &rewards}) {
    // A load made before the sign-in left only its receiver; its read starts here. A record being
    // read, or read already, is left alone.
    if (success && saved->NeedsReading()) Read(*saved);
  }
  host.UpdateButtons();
}

void SocialAndroid::Load(CloudRecord& saved, const RecordReceiver& receiver) {
  saved.receiver = receiver;
  if (IsSignedIn()) Read(saved);
}

void SocialAndroid::Read(CloudRecord& saved) {
  // BeginReading runs as the callback is built, so the record counts as being read before the game
  // is opened and a save meanwhile starts no second read.
  games->OpenSavedGame(saved.name, [this, &saved, reading = saved.BeginReading()](bool opened) {
    if (!opened) return reading.Failed();
    games->ReadSavedGame(saved.name, [reading](const std::optional<std::string>& bytes) {
      bytes ? reading.Found(bytes) : reading.Failed();
    });
  });
}

void SocialAndroid::Save(CloudRecord& saved, std::string_view data) {
  if (!IsSignedIn()) return;
  // A read that failed is tried again by the next save. Until a read succeeds nothing is written,
  // as the cloud copy has not been merged.
  if (saved.NeedsReading()) Read(saved);
  // Keep stores the data even while a round is under way, and then answers false, so that two
  // rounds never overlap.
  if (saved.MayWrite() && saved.Keep(data)) WriteMerged(saved, saved.BeginSaving(), 1);
}

void SocialAndroid::WriteMerged(CloudRecord& saved, const CloudRecord::Saving& saving, int round) {
  // Each path of a round must finish here or go on to another attempt; otherwise the record would
  // stay marked as saving and later saves would only be kept.
  const auto end = [this, &saved, saving](bool succeeded) {
    if (saving.Ended(succeeded)) WriteMerged(saved, saved.BeginSaving(), 1);
  };
  games->OpenSavedGame(saved.name, [this, &saved, saving, round, end](bool opened) {
    if (!opened) return end(false);
    games->ReadSavedGame(saved.name, [this, &saved, saving, round, end](const std::optional<std::string>& bytes) {
      if (!bytes) return end(false);
      const std::optional<std::string> text = saving.Merge(bytes);
      // The saved game already holds the text, so the round succeeds without a commit.
      if (!text) return end(true);
      games->CommitSavedGame(saved.name, *bytes, *text, Millis::zero(),
                             [this, &saved, saving, round, end](WriteOutcome outcome) {
                               if (!WriteAgain(outcome, round)) {
                                 return end(outcome == WriteOutcome::WRITTEN);
                               }
                               // The same Saving goes on, since the round has not ended: the game
                               // is read and merged anew before the next commit.
                               WriteMerged(saved, saving, round + 1);
                             });
    });
  });
}

// False tells the caller that nothing was shown.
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
