/*
 * Shows one leaderboard, known by its index in IDS, and passes button presses on to SocialAPI.
 * ShowBoard opens the sheet with no rows, and FillBoard adds them when the answer comes. Both turn
 * the id into an index, which ties an answer to its board.
 */
#include "app/online/leaderboards_view.h"

#include <algorithm>

#include "app/progress/achievement.h"
#include "app/qt_text.h"
#include "services/social_api.h"

namespace baize {
namespace {

constexpr const auto& IDS = Achievement::GOOGLE_LEAD_IDS;

// An id that is not in the list gives the list's size, which is no valid index.
int NumOf(std::string_view id) { return static_cast<int>(std::ranges::find(IDS, id) - IDS.begin()); }

}  // namespace

void LeaderboardsView::ShowBoard(std::string_view id) {
  shownNum = NumOf(id);
  emit numChanged();
  ShowLoading();
}

void LeaderboardsView::FillBoard(std::string_view id,
                                 const std::optional<std::vector<ServiceSheets::Standing>>& standings) {
  // If board 2 was opened while board 1 was loading, the late answer for board 1 is dropped here.
  if (NumOf(id) != shownNum) return;
  Fill(standings, [](const ServiceSheets::Standing& standing) {
    return QVariantMap{{"rank", standing.rank},
                       {"player", ToQt(standing.player)},
                       {"score", QString::number(standing.score)},
                       {"isSelf", standing.isSelf}};
  });
}

void LeaderboardsView::LeaderButtonClicked(int num) {
  SocialAPI* social = SocialAPI::inst;
  if (social == nullptr || social->GetLeaderboardProvider() != SocialAPI::Provider::GOOGLE) return;
  // The number comes from the scene, so its range is checked before it is used as an index.
  if (num >= 0 && num < std::ssize(IDS) && !IDS[num].empty()) social->ShowLeaderboard(IDS[num]);
}

void LeaderboardsView::AchievementsClicked() {
  if (SocialAPI::inst != nullptr) SocialAPI::inst->ShowAchievements();
}

}  // namespace baize
