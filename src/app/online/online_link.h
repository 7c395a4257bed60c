// Starts the online services and ties them to the app: progress goes out to the accounts, their copies are merged in,
// and their news reaches the screens. The app runs just as well without one.
#pragma once

#include "services/services.h"

namespace baize {

class MainController;

class OnlineLink final : private ServicesHost {
 public:
  OnlineLink(MainController& app, const OnlineServices& online);
  ~OnlineLink() override;

 private:
  void UpdateButtons() override;
  void RefreshSignIn() override;
  void ShowMessage(std::string_view text) override;

  MainController& app;
  Services services;
};

}  // namespace baize
