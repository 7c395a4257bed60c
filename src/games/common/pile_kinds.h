// The settings of the usual kinds of pile. What a kind does not name keeps the default of RuleSettings.
#pragma once

#include "engine/rule_settings.h"

namespace baize::games {

// A foundation that takes one card at a time and is finished at thirteen. Its cards cannot be taken back...
RuleSettings Foundation(Drop drop = Drop::ASC_SUIT, DropEmpty start = DropEmpty::ACE);
// ...and one whose top card can.
RuleSettings OpenFoundation(Drop drop = Drop::ASC_SUIT, DropEmpty start = DropEmpty::ACE);

// Gives up its top card and takes nothing: a waste, a reserve, a space.
RuleSettings TopCardOnly();
// Holds any one card.
RuleSettings Cell();
// A touch deals to the discards. Whether it redeals is told by its slot picture.
RuleSettings Stock(Click deal, PileGroup discards);

// Working piles between which cards move one at a time...
RuleSettings BuildSingly(Drop drop, DropEmpty onEmpty);
// ...and those between which groups move.
RuleSettings BuildRuns(Take take, Drop drop, DropEmpty onEmpty);
// Runs down in alternating colours, lifted and laid alike.
RuleSettings BuildAltColorRuns(DropEmpty onEmpty);

// A touch on the top card goes to the matcher.
RuleSettings Matching(CardMatcher& matcher);

}  // namespace baize::games
