// Cards lifted off a pile for a trial, as a drag would lift them, so that the rules see the board as it would then be.
// Unless they are placed elsewhere they go back exactly as they lay.
#pragma once

#include <vector>

#include "core/object_pool.h"
#include "engine/rule_settings.h"

namespace baize {

class LiftedCards {
 public:
  LiftedCards(CardGame& game, Pile& source, int num);
  LiftedCards(const LiftedCards&) = delete;
  LiftedCards& operator=(const LiftedCards&) = delete;
  ~LiftedCards();

  // Never on their own source.
  bool CanDropOn(Pile& target, DropCheckType check = DropCheckType::AUTO_DROP) const;
  void PlaceOn(Pile& target);

 private:
  CardGame& game;
  Pile& source;
  std::vector<Card> asTheyLay;
  Pooled<Pile> lifted = ObjectPool<Pile>::Spawn();
};

}  // namespace baize
