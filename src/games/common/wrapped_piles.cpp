/*
 * Turns a Sequence into pile rules. The plain settings are left at ANY, so that the added tests
 * decide the order.
 */
#include "games/common/wrapped_piles.h"

#include <algorithm>

#include "games/common/pile_kinds.h"

namespace baize::games {

RuleSettings RoundFoundation(Sequence order) {
  // An order that wraps has no last card, so the size limit is what ends the pile at thirteen.
  return Foundation(Drop::ANY, DropEmpty::ANY).DropIf(HoldsAtMost(SUIT_SIZE)).DropIf(Builds(order));
}

RuleSettings SameStartFoundation(Sequence order) {
  constexpr int FIRST_FOUNDATION = 0;
  return RoundFoundation(order).DropIf(StartsLike(FIRST_FOUNDATION));
}

RuleSettings SinglesInOrder(Sequence order, DropEmpty onEmpty) {
  return BuildSingly(Drop::ANY, onEmpty).DropIf(Builds(order));
}

RuleSettings RunsInOrder(Sequence order, DropEmpty onEmpty) {
  return BuildRuns(Take::ANY, Drop::ANY, onEmpty).TakeIf(IsRun(order)).DropIf(Builds(order));
}

// Does not call the base check. A pile without take tests lets any cards go.
bool OpenPileRules::CanTake(CardGame& game, Pile& source, int pos, int num) {
  const TakeAttempt attempt{game, source, pos, num};
  return std::ranges::all_of(takeTests, [&attempt](const TakeTest& test) { return test(attempt); });
}

}  // namespace baize::games
