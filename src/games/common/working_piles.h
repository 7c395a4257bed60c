// The working piles of the three great families. In each a touch turns a face-down top card up.
#pragma once

#include "games/common/pile_kinds.h"

namespace baize::games {

// Runs down in alternating colours.
inline RuleSettings KlondikePiles(DropEmpty onEmpty) { return BuildAltColorRuns(onEmpty).SetClick(Click::SHOW); }

// Built down in any suit, but only a run of one suit is lifted.
inline RuleSettings SpiderPiles() {
  return BuildRuns(Take::DESC_SUIT, Drop::DESC_ANY, DropEmpty::ANY).SetClick(Click::SHOW);
}

// Any face-up card is lifted with whatever lies on it.
inline RuleSettings YukonPiles(Drop drop, DropEmpty onEmpty = DropEmpty::KING) {
  return BuildRuns(Take::ANY, drop, onEmpty).SetClick(Click::SHOW);
}

}  // namespace baize::games
