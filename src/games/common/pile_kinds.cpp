/*
 * Makes each kind of pile from default settings or from a simpler kind, so a change to Foundation,
 * TopCardOnly, BuildSingly or BuildRuns reaches the kinds that build on it.
 */
#include "games/common/pile_kinds.h"

namespace baize::games {

RuleSettings Foundation(Drop drop, DropEmpty start) {
  return RuleSettings().SetDrop(drop, start).SetAutoDrop().SetFinishNum(SUIT_SIZE);
}

RuleSettings OpenFoundation(Drop drop, DropEmpty start) { return Foundation(drop, start).SetTake(Take::SINGLE); }

RuleSettings TopCardOnly() { return RuleSettings().SetTake(Take::SINGLE); }

// Drop::NONE refuses cards while the cell is occupied, which holds it to one.
RuleSettings Cell() { return BuildSingly(Drop::NONE, DropEmpty::ANY); }

RuleSettings Stock(Click deal, PileGroup discards) { return RuleSettings().SetClick(deal).AddDiscard(discards); }

RuleSettings BuildSingly(Drop drop, DropEmpty onEmpty) { return TopCardOnly().SetDrop(drop, onEmpty); }

RuleSettings BuildRuns(Take take, Drop drop, DropEmpty onEmpty) {
  return RuleSettings().SetTake(take).SetDrop(drop, onEmpty).SetDropMulti();
}

RuleSettings BuildAltColorRuns(DropEmpty onEmpty) {
  return BuildRuns(Take::DESC_ALT_COLOR, Drop::DESC_ALT_COLOR, onEmpty);
}

// The matcher is taken by reference and stays the caller's, so it has to outlive the settings.
RuleSettings Matching(CardMatcher& matcher) { return RuleSettings().SetClick(matcher); }

}  // namespace baize::games
