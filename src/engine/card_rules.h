// The rules of a group of piles: the five checks that the engine asks, answered from the settings. A game that needs
// more derives from this class, and usually tests its own condition first and then asks the base.
#pragma once

#include "engine/rule_settings.h"

namespace baize {

class CardRules : public RuleSettings {
 public:
  virtual ~CardRules() = default;

  // The game is won when every pile is finished.
  virtual bool IsFinished(CardGame& game, Pile& stack);
  // Asked for every touch on the pile, before anything is lifted. `pos` is the touched card and `num` the number of
  // cards from it to the top; they are -1 and 0 when the touch hit the pile but no card.
  virtual ClickResult DoClick(CardGame& game, Pile& stack, int pos, int num);
  virtual bool CanTake(CardGame& game, Pile& source, int pos, int num);
  // Asked only by the base CanDrop.
  virtual bool CanDropEmpty(CardGame& game, Pile& source, Pile& drag, Pile& target);
  virtual bool CanDrop(CardGame& game, Pile& source, Pile& drag, Pile& target, DropCheckType check);

  // Ranks the piles that would take a tapped card. It reads the settings, also where the checks are overridden.
  int CalcDropScore(const Pile& drag, const Pile& target) const;

 private:
  ClickResult DealToDiscards(CardGame& game, Pile& stock) const;
  ClickResult CollectDiscards(CardGame& game, Pile& stock) const;
};

}  // namespace baize
