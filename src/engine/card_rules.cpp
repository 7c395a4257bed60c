/*
 * Turns the settings of a group of piles into answers: what a touch does, whether cards may be
 * lifted or dropped, and when a pile is finished. Taking and dropping first run the game's own
 * tests from takeTests and dropTests, then the fixed kinds, which rest on the sequences below.
 * Dealing moves cards between the stock and the piles listed in discards. CalcDropScore only ranks
 * piles and does not check whether the drop is allowed.
 */
#include "engine/card_rules.h"

#include <algorithm>

#include "engine/card_game.h"
#include "engine/card_matcher.h"
#include "engine/sequence.h"

namespace baize {
namespace {

constexpr Sequence DOWN_IN_SUIT{Direction::DOWN, Suits::SAME};
constexpr Sequence DOWN_IN_ALT_COLOR{Direction::DOWN, Suits::ALT_COLOR};
constexpr Sequence DOWN_IN_ANY_SUIT{Direction::DOWN};

bool Allows(Take take, std::span<const Card> cards) {
  switch (take) {
    case Take::ANY:
      return true;
    case Take::SINGLE:
      return cards.size() == 1;
    case Take::DESC_SUIT:
      return DOWN_IN_SUIT.IsRun(cards);
    case Take::DESC_ALT_COLOR:
      return DOWN_IN_ALT_COLOR.IsRun(cards);
    case Take::DESC_ANY:
      return DOWN_IN_ANY_SUIT.IsRun(cards);
    case Take::NONE:
      break;
  }
  return false;
}

// An ascending drop is the descending test with its arguments swapped: a 6 goes on a 5 because the
// 5 would follow the 6 downward.
bool Allows(Drop drop, Card card, Card top) {
  switch (drop) {
    case Drop::ANY:
      return true;
    case Drop::ASC_SUIT:
      return DOWN_IN_SUIT.Follows(top, card);
    case Drop::DESC_SUIT:
      return DOWN_IN_SUIT.Follows(card, top);
    case Drop::ADJ_SUIT:
      return Sequence{Direction::UP_OR_DOWN, Suits::SAME}.Follows(card, top);
    case Drop::ASC_ALT_COLOR:
      return DOWN_IN_ALT_COLOR.Follows(top, card);
    case Drop::DESC_ALT_COLOR:
      return DOWN_IN_ALT_COLOR.Follows(card, top);
    case Drop::ASC_ANY:
      return DOWN_IN_ANY_SUIT.Follows(top, card);
    case Drop::DESC_ANY:
      return DOWN_IN_ANY_SUIT.Follows(card, top);
    case Drop::NONE:
      break;
  }
  return false;
}

// An empty list passes, and the first test that fails ends the search.
template <typename Test, typename Attempt>
bool PassesAll(const std::vector<Test>& tests, const Attempt& attempt) {
  return std::ranges::all_of(tests, [&attempt](const Test& test) { return test(attempt); });
}

}  // namespace

bool CardRules::IsFinished(CardGame& /*game*/, Pile& stack) {
  return finishNum == ALWAYS_FINISHED || stack.GetSize() == finishNum;
}

ClickResult CardRules::DoClick(CardGame& game, Pile& stack, int pos, int num) {
  if (num == 0 && !stack.IsEmpty()) return ClickResult::NONE;
  if (click >= Click::DEAL1_ONLY && click <= Click::DEAL3) {
    return stack.IsEmpty() ? CollectDiscards(game, stack) : DealToDiscards(game, stack);
  }
  if (click == Click::MATCH && matcher && num == 1 && !stack.IsEmpty()) {
    if (stack.markNum == Mark::NONE) return matcher->Match(game, stack);
    // A touch on a marked pile only clears the mark, and the answer is still NONE.
    stack.markNum = Mark::NONE;
  }
  if (click == Click::SHOW && num == 1 && stack.GetCard(pos).down) {
    stack.TurnTop(Face::UP);
    return ClickResult::CHANGED;
  }
  return ClickResult::NONE;
}

ClickResult CardRules::DealToDiscards(CardGame& game, Pile& stock) const {
  // DEAL1 gives 0 + 1 = 1 and DEAL3 gives 3, so these values must stay consecutive; the kinds
  // below DEAL1 deal one card.
  const int count = click >= Click::DEAL1 ? static_cast<int>(click) - static_cast<int>(Click::DEAL1) + 1 : 1;
  const int sizeBefore = stock.GetSize();
  for (const int index : discards) {
    Pile& discard = game.Stack(index);
    // DEAL1_MORE skips the empty discards and DEAL1_ONLY those that hold cards, so a touch may
    // move nothing.
    if (click == (discard.IsEmpty() ? Click::DEAL1_MORE : Click::DEAL1_ONLY)) continue;
    stock.Move(discard, count, MoveOrder::REVERSE, Face::UP);
  }
  return stock.GetSize() < sizeBefore ? ClickResult::CHANGED : ClickResult::NONE;
}

ClickResult CardRules::CollectDiscards(CardGame& game, Pile& stock) const {
  if (stock.baseNum != Slot::REDEAL) return ClickResult::NONE;
  for (const int index : discards) game.Stack(index).MoveAll(stock, MoveOrder::REVERSE, Face::DOWN);
  // DoClick comes here only with an empty stock, so if it is still empty there was nothing to take
  // back, and no deal is counted.
  if (stock.IsEmpty()) return ClickResult::NONE;
  ++stock.dealCount;
  return ClickResult::CHANGED;
}

bool CardRules::CanTake(CardGame& game, Pile& source, int pos, int num) {
  return PassesAll(takeTests, TakeAttempt{game, source, pos, num}) && !source.GetCard(pos).down &&
         Allows(take, source.TopCards(num));
}

bool CardRules::CanDropEmpty(CardGame& /*game*/, Pile& /*source*/, Pile& drag, Pile& /*target*/) {
  const int value = drag.BottomCard().value;
  return dropEmpty == DropEmpty::ANY || (dropEmpty == DropEmpty::ACE && value == ACE) ||
         (dropEmpty == DropEmpty::KING && value == KING);
}

// The game's tests run before the target is known to hold a card, so a test must check
// target.IsEmpty() before it relies on attempt.top. An empty target is then decided by
// CanDropEmpty, whatever `drop` says.
bool CardRules::CanDrop(CardGame& game, Pile& source, Pile& drag, Pile& target, DropCheckType check) {
  const DropAttempt attempt{game, source, drag, target, check, drag.BottomCard(), target.TopCard()};
  if (!PassesAll(dropTests, attempt)) return false;
  if (drag.GetSize() > 1 && !dropMulti) return false;
  if (target.IsEmpty()) return CanDropEmpty(game, source, drag, target);
  return !attempt.top.down && Allows(drop, attempt.card, attempt.top);
}

// Any foundation comes first; then a pile whose own run the cards continue, other piles, piles that give up only their
// top card, and last the empty ones, the choosy before the rest.
int CardRules::CalcDropScore(const Pile& drag, const Pile& target) const {
  // The bonus outweighs the best plain score of 800: an empty autoDrop pile that takes only Aces
  // and has a drop rule gets 1000 + 200 + 100 = 1300. A plain empty pile with drop NONE and
  // dropEmpty ANY gets 0.
  const int base = autoDrop ? 1000 : 0;
  if (target.IsEmpty()) return base + (drop != Drop::NONE ? 200 : 0) + (dropEmpty != DropEmpty::ANY ? 100 : 0);
  if (take == Take::SINGLE) return base + 500;
  const Card card = drag.BottomCard();
  if (take == Take::DESC_ALT_COLOR && DOWN_IN_ALT_COLOR.Follows(card, target.TopCard())) return base + 700;
  if (take == Take::DESC_SUIT && DOWN_IN_SUIT.Follows(card, target.TopCard())) return base + 800;
  return base + 600;
}

}  // namespace baize
