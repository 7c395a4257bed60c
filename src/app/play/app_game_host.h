// What the app does with the engine's news: counts starts and wins, and opens what follows a win.
#pragma once

#include "engine/game_host.h"

namespace baize {

class MainController;

class AppGameHost final : public GameHost {
 public:
  explicit AppGameHost(MainController& app) : app(app) {}

  void GameEntered(std::string_view deviceClass, std::string_view orientation) override;
  void FirstMoveMade(const std::string& gameName) override;
  void GameWon(const std::string& gameName, int64_t gameTime, int score) override;
  void OpenGameMenu() override;
  void OpenRules() override;
  void DismissGamePopup() override;

 private:
  // Each prompt answers whether it was shown, and leads on to the won view.
  bool CheckRateMe();
  bool CheckSocialSignIn();
  void RateMeClicked();
  void OpenWonView();

  MainController& app;
};

}  // namespace baize
