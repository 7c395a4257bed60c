// The services' own sheets, from the lowest to the topmost. The scenes know it as App.serviceSheets.
#pragma once

#include "app/online/account_sheet.h"
#include "app/online/consent_sheet.h"
#include "app/online/leaderboards_view.h"

namespace baize {

// Gives the services one interface to their sheets and the scenes one object to read them from.
// The overrides hand each call to a sheet that is held by value, so the pointers behind the
// constant properties stay valid as long as the stack does. The two lists work in two steps: a
// Show call opens the sheet as loading, and a later Fill call brings the rows or the failure.
class SheetStack final : public QObject, public ServiceSheets {
  Q_OBJECT
  Q_PROPERTY(QObject* leaderboards READ Leaderboards CONSTANT)
  Q_PROPERTY(QObject* achievements READ Achievements CONSTANT)
  Q_PROPERTY(QObject* adInspector READ AdInspector CONSTANT)
  Q_PROPERTY(QObject* account READ Account CONSTANT)
  Q_PROPERTY(QObject* consent READ Consent CONSTANT)

 public:
  // False when none is open.
  bool DismissTopmost();

  // The sheet keeps the form's address, so the form must live until the login succeeds or is
  // dismissed.
  void ShowAccountSheet(AccountForm& form) override { account.Ask(form); }
  void ShowConsentSheet(std::function<void(bool)> answer) override { consent.Ask(std::move(answer)); }
  void ShowAdInspector() override { adInspector.Show(); }
  void ShowLeaderboard(std::string_view id) override { leaderboards.ShowBoard(id); }
  void FillLeaderboard(std::string_view id, const std::optional<std::vector<Standing>>& standings) override {
    leaderboards.FillBoard(id, standings);
  }
  void ShowAchievements() override { achievements.ShowLoading(); }
  void FillAchievements(const std::optional<std::vector<std::string>>& achieved) override;

 private:
  QObject* Leaderboards() { return &leaderboards; }
  QObject* Achievements() { return &achievements; }
  QObject* AdInspector() { return &adInspector; }
  QObject* Account() { return &account; }
  QObject* Consent() { return &consent; }

  LeaderboardsView leaderboards;
  // There is just one such list, so unlike a leaderboard its answer needs no id to match.
  ListSheet achievements;
  ServiceSheet adInspector;
  AccountSheet account;
  ConsentSheet consent;
};

}  // namespace baize
