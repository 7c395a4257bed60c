// Two packs to be built into piles of thirteen: upward from any card, in any suit and round the corner.
#pragma once

#include "games/common/bases/building_game.h"

namespace baize::games {

// A pile that is also finished when it is empty.
struct EmptyOrFullRules : CardRules {
  bool IsFinished(CardGame& game, Pile& stack) override;
};

class ThirteensGame : public BuildingGame {
 protected:
  static RuleSettings WorkingSettings();
  void AddThirteensBoard(int piles, PileRules rules, int redeals);
  void AddItemContents() override;
};

}  // namespace baize::games
