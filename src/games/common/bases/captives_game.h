// Games with a card held face down under seven of the eight foundations. Foundations start by themselves, and a full
// one leaves the table for good and frees its captive.
#pragma once

#include "games/common/bases/building_game.h"

namespace baize::games {

class CaptivesGame : public BuildingGame {
 protected:
  struct Rules {
    int startRank;
    RuleSettings foundation;
    RuleSettings working;
    int redeals;
  };

  void AddCaptivesBoard(Rules rules);
  void AddItemContents() override;
  void PostAction(GameAction action) override;

 private:
  // Whether the foundation's captive has been freed.
  bool FoundationDone(const Pile& foundation) const;
  void StartFoundationsFrom(Pile& source);

  int startRank = ACE;
};

}  // namespace baize::games
