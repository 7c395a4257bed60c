// The news that travels from the engine up to the app. By itself it does nothing with it, which suits the replay tool.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace baize {

class GameHost {
 public:
  virtual ~GameHost() = default;

  // A game was started or resumed on the play screen: on a "Phone", say, in "Portrait".
  virtual void GameEntered(std::string_view /*deviceClass*/, std::string_view /*orientation*/) {}
  // Once for each deal.
  virtual void FirstMoveMade(const std::string& /*gameName*/) {}
  // In the same transaction as the winning move. The time is in milliseconds.
  virtual void GameWon(const std::string& /*gameName*/, int64_t /*gameTime*/, int /*score*/) {}

  virtual void OpenGameMenu() {}
  virtual void OpenRules() {}
  // A board is being built, so the game popup, if it is open, is out of date.
  virtual void DismissGamePopup() {}
};

}  // namespace baize
