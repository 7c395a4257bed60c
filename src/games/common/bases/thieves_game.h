// The boards that games of the Forty Thieves family share: foundations, working piles, and a stock turned onto a waste.
#pragma once

#include "games/common/bases/building_game.h"

namespace baize::games {

// What the games on one board differ in.
struct ThievesRules {
  RuleSettings foundation = OpenFoundation();
  Slot foundationSlot = RankSlot(ACE);
  PileRules working;
  int redeals = 0;
};

class ThievesGame : public BuildingGame {
 protected:
  // Eight foundations and the stock along the top, over a row of working piles.
  void AddFortyThievesBoard(int foundationsX, const Row& piles, const RuleSettings& rules);
  // Eight piles under eight foundations, the stock above the waste at their side.
  void AddDiplomatBoard(const ThievesRules& rules);
  // Eight piles under eight foundations, the stock and the waste at their side. `uprightDepth` is the piles' room.
  void AddDieppeBoard(const ThievesRules& rules, int uprightDepth = 12);
  // Two rows of six piles between two columns of foundations.
  void AddLimitedBoard(const ThievesRules& rules);
  // Twelve piles on three sides of the foundations.
  void AddNapoleonBoard(const ThievesRules& rules);
  // One pack: five piles in a cross, with the foundations in its corners.
  void AddCrossBoard(const ThievesRules& rules);

  // A column of four piles on either side of two columns of foundations, which the game has added at CongressX.
  void AddCongressBoard(Drop drop);
  static int CongressX();
};

}  // namespace baize::games
