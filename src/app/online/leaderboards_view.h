// One leaderboard's ranking, with a LeaderButton for each of the seven and a way to the achievements.
#pragma once

#include "app/online/list_sheet.h"
#include "platform/online/service_sheets.h"

namespace baize {

class LeaderboardsView final : public ListSheet {
  Q_OBJECT
  // The shown leaderboard's place in Achievement::GOOGLE_LEAD_IDS.
  Q_PROPERTY(int num MEMBER shownNum NOTIFY numChanged)

 public:
  void ShowBoard(std::string_view id);
  void FillBoard(std::string_view id, const std::optional<std::vector<ServiceSheets::Standing>>& standings);

  Q_INVOKABLE void LeaderButtonClicked(int num);
  Q_INVOKABLE void AchievementsClicked();

 signals:
  void numChanged();

 private:
  int shownNum = 0;
};

}  // namespace baize
