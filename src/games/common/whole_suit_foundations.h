// Four foundations for two packs, each of which takes all 26 cards of one suit, and the completer that goes with them.
#pragma once

#include "engine/klondike_completer.h"
#include "engine/rule_settings.h"

namespace baize::games {

// Started with an Ace of a suit that none of the others has. What follows the Ace is for a further test to say.
RuleSettings WholeSuitFoundation(PileGroup foundations, DropEmpty start = DropEmpty::ACE);
// Ace up to King, then the other King down to Ace.
bool ClimbsThenDescends(const DropAttempt& drop);

// Waits until every foundation is on its second pack, since only then does a card's rank tell when it is wanted.
class SecondPackCompleter final : public KlondikeCompleter {
 public:
  using KlondikeCompleter::KlondikeCompleter;

  bool CanComplete() override { return AllFoundationsOverHalfFull() && KlondikeCompleter::CanComplete(); }

 private:
  int GetLowestVal() override { return ACE; }
};

}  // namespace baize::games
