#include "engine/klondike_completer.h"

#include <algorithm>

#include "engine/card_game.h"
#include "engine/lifted_cards.h"

namespace baize {

bool KlondikeCompleter::CanComplete() {
  const int lowest = GetLowestVal();
  if (lowest <= 0) return false;
  if (klondType == KlondType::ASC_OR_DESC_FND && !AllFoundationsOverHalfFull()) return false;
  return std::ranges::all_of(game.Stacks(),
                             [&](const Pile& pile) { return pile.rules->autoDrop || CanAutoFromStack(pile, lowest); });
}

bool KlondikeCompleter::NextStep() {
  return StepInTurn(game.Stacks(), [this](Pile& pile) { return !pile.rules->autoDrop && MoveCardToFoundation(pile); });
}

int KlondikeCompleter::GetLowestVal() {
  if (klondType == KlondType::ASC_OR_DESC_FND) return ACE;
  for (const Pile& pile : game.Stacks()) {
    const int first = pile.rules->autoDrop ? GetFirstVal(pile) : UNKNOWN_RANK;
    if (first > 0) return klondType == KlondType::ASC_FND ? first : WrapRank(first + 1);
  }
  return UNKNOWN_RANK;
}

int KlondikeCompleter::GetFirstVal(const Pile& stack) {
  return stack.IsEmpty() ? RankOf(stack.baseNum).value_or(UNKNOWN_RANK) : stack.BottomCard().value;
}

bool KlondikeCompleter::AllFoundationsOverHalfFull() const {
  return std::ranges::all_of(game.Stacks(), [](const Pile& pile) {
    return !pile.rules->autoDrop || pile.GetSize() > pile.rules->finishNum / 2;
  });
}

// A pile can be played off when it is face up and runs one way only: the way in which the foundations will ask for it.
bool KlondikeCompleter::CanAutoFromStack(const Pile& stack, int lowestVal) const {
  const auto height = [lowestVal](Card card) { return WrapRank(card.value - lowestVal + 1); };
  if (std::ranges::any_of(stack.Cards(), &Card::down)) return false;
  const bool falls = !std::ranges::is_sorted(stack.Cards(), std::less{}, height);
  const bool rises = !std::ranges::is_sorted(stack.Cards(), std::greater{}, height);
  if (klondType == KlondType::ASC_FND) return !rises;
  if (klondType == KlondType::DESC_FND) return !falls;
  // With every foundation past its half, the upward ones want the cards above Seven and the downward ones those below.
  const int top = height(stack.TopCard());
  return (!falls || top > SEVEN) && (!rises || top < SEVEN);
}

bool KlondikeCompleter::MoveCardToFoundation(Pile& source) {
  if (!CanTakeTop(source, 1)) return false;
  LiftedCards card(game, source, 1);
  for (Pile& target : game.Stacks()) {
    if (!target.rules->autoDrop || !card.CanDropOn(target)) continue;
    card.PlaceOn(target);
    return true;
  }
  return false;
}

}  // namespace baize
