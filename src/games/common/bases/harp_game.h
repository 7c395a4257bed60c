// Two packs on ten piles of graded length, with a stock that is turned onto a waste and redealt once.
#pragma once

#include "engine/card_game.h"
#include "games/common/dealing.h"

namespace baize::games {

class HarpGame : public CardGame {
 protected:
  void AddHarpBoard(Click turn, const RuleSettings& working);
  // The first pile gets `first`, and each next one `step` more.
  void DealHarp(Portion first, Portion step);
  void PostAction(GameAction action) override;
};

}  // namespace baize::games
