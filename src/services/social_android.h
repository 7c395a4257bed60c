// The provider on the device's game services: automatic sign-in, the two records as plain saved games, achievements
// and leaderboards. It is active only in an app that the services' own store installed.
#pragma once

#include "platform/online/online_services.h"
#include "services/cloud_record.h"
#include "services/services_host.h"

namespace baize {

class SocialAndroid final : public SocialCloud {
 public:
  SocialAndroid(const OnlineServices& online, ServicesHost& host)
      : installer(online.installer), games(online.gameServices), host(host) {}

  Provider Init() override;

  void LoadProgressData(const RecordReceiver& receiver) override { Load(progress, receiver); }
  void SaveProgressData(std::string_view data) override { Save(progress, data); }
  void LoadRewardsData(const RecordReceiver& receiver) override { Load(rewards, receiver); }
  void SaveRewardsData(std::string_view data) override { Save(rewards, data); }

  bool HasAchievements() const override { return IsSignedIn(); }
  bool ShowAchievements() override;
  void ReportAchievement(std::string_view id) override;

  bool HasLeaderboards() const override { return IsSignedIn(); }
  bool ShowLeaderboards() override;
  bool ShowLeaderboard(std::string_view id) override;
  void ReportScore(std::string_view id, int64_t val) override;

 private:
  bool IsSignedIn() const { return isGoogle && games->IsAuthenticated(); }
  void ProcessAuthentication(bool success);
  void Load(CloudRecord& saved, const RecordReceiver& receiver);
  void Read(CloudRecord& saved);
  void Save(CloudRecord& saved, std::string_view data);
  void WriteMerged(CloudRecord& saved, const CloudRecord::Saving& saving, int round);

  std::optional<std::string> installer;
  GameServices* games;
  ServicesHost& host;
  bool isGoogle = false;
  CloudRecord progress{SAVE_PROGRESS_FILENAME};
  CloudRecord rewards{SAVE_REWARDS_FILENAME};
};

}  // namespace baize
