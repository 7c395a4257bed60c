// Saved games, leaderboards and achievements of the people who log in to this computer. A leaderboard keeps each
// player's best score.
#pragma once

#include <utility>

#include "platform/desktop/sqlite/services_db.h"
#include "platform/online/game_services.h"
#include "platform/online/service_sheets.h"

namespace baize {

class EmbeddedGameServices final : public GameServices {
 public:
  // The login name of whoever runs this process.
  static std::string DesktopUser();

  EmbeddedGameServices(ServicesDb& db, ServiceSheets& sheets, std::string player)
      : db(db), sheets(sheets), player(std::move(player)) {}

  void SignIn(std::function<void(bool)> done) override;
  bool IsAuthenticated() const override { return authenticated; }

  void OpenSavedGame(std::string_view name, std::function<void(bool)> done) override;
  void ReadSavedGame(std::string_view name, std::function<void(std::optional<std::string>)> done) override;
  void CommitSavedGame(std::string_view name, const std::string& read, std::string bytes, Millis playedTime,
                       std::function<void(WriteOutcome)> done) override;

  void ReportAchievement(std::string_view id, double percent) override;
  void ShowAchievements() override;

  void ReportScore(std::string_view id, int64_t score) override;
  void ShowLeaderboards() override;
  void ShowLeaderboard(std::string_view id) override;

 private:
  ServicesDb& db;
  ServiceSheets& sheets;
  const std::string player;
  bool authenticated = false;
};

}  // namespace baize
