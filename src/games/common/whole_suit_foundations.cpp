/*
 * Gives the rules for foundations that hold two packs' worth of one suit. The suit is settled when
 * a pile is started, and ClimbsThenDescends can be added as the test for the later cards.
 */
#include "games/common/whole_suit_foundations.h"

#include "games/common/game.h"

namespace baize::games {
namespace {

constexpr int FULL = 2 * SUIT_SIZE;

}  // namespace

RuleSettings WholeSuitFoundation(PileGroup foundations, DropEmpty start) {
  const auto isNewSuit = [foundations](const DropAttempt& drop) {
    return std::ranges::none_of(drop.game.Stacks(foundations),
                                [&drop](const Pile& other) { return other.TopCard().suit == drop.card.suit; });
  };
  return Foundation(Drop::ANY, start).SetFinishNum(FULL).DropIf(HoldsAtMost(FULL)).DropIf(WhenEmpty(isNewSuit));
}

// With 4 cards down a Five is wanted, with 13 the second King (26 - 13), with 14 a Queen and with
// 25 the last Ace.
bool ClimbsThenDescends(const DropAttempt& drop) {
  const int size = drop.target.GetSize();
  return !drop.top ||
         (drop.card.suit == drop.top.suit && drop.card.value == (size < SUIT_SIZE ? size + 1 : FULL - size));
}

}  // namespace baize::games
