/*
 * Finishes a game by joining runs within one group of piles. CanComplete weighs the runs in each
 * pile to tell whether only such joins remain, and NextStep hands piles to MoveSeqToJoin, which
 * moves at most one run a call.
 */
#include "engine/spider_completer.h"

#include "engine/card_game.h"
#include "engine/lifted_cards.h"

namespace baize {
namespace {

constexpr float FULL_SEQ_VALUE = 1.5F;

}  // namespace

bool SpiderCompleter::CanComplete() {
  const PileRange piles = game.Stacks(settings.piles);
  if (piles.CountCards() != game.Stacks().CountCards()) return false;
  float total = 0;
  for (const Pile& pile : piles) {
    const float count = GetSeqCount(pile);
    if (count < 0 || (count >= 2 && !settings.useEmpty)) return false;
    total += count;
  }
  // With a full run on every pile there is nothing left to do.
  return total < static_cast<float>(piles.Count()) * FULL_SEQ_VALUE;
}

bool SpiderCompleter::NextStep() {
  return StepInTurn(game.Stacks(settings.piles), [this](Pile& pile) { return MoveSeqToJoin(pile); });
}

float SpiderCompleter::GetSeqCount(const Pile& stack) const {
  float count = 0;
  int length = 0;
  Card under;
  for (const Card card : stack.Cards()) {
    if (card.down) return -1;
    length = under && run.Follows(card, under) ? length + 1 : 1;
    if (length == 1) count += 1;
    // The extra half is added once, at the thirteenth card: two piles with one full run each total
    // 3.0, which is not below 2 * 1.5, so CanComplete refuses.
    if (length == SUIT_SIZE) count += FULL_SEQ_VALUE - 1;
    under = card;
  }
  return count;
}

bool SpiderCompleter::MoveSeqToJoin(Pile& source) {
  const Card top = source.TopCard();
  int num = 1;
  while (num < source.GetSize() && run.IsRun(source.TopCards(num + 1))) ++num;
  if (!CanTakeTop(source, num)) return false;

  LiftedCards cards(game, source, num);
  const auto placeOnFirst = [&](auto suitable) {
    for (Pile& target : game.Stacks(settings.piles)) {
      if (!suitable(target) || !cards.CanDropOn(target)) continue;
      cards.PlaceOn(target);
      return true;
    }
    return false;
  };
  // The top card can speak for the whole run, whose cards share a suit unless suits are ignored.
  if (placeOnFirst([&](const Pile& target) { return !target.IsEmpty() && run.SuitsFit(top, target.TopCard()); })) {
    return true;
  }
  // A run that made up its whole pile does not go to an empty one, which would gain nothing and
  // could repeat endlessly.
  return settings.useEmpty && !source.IsEmpty() && placeOnFirst([](const Pile& target) { return target.IsEmpty(); });
}

}  // namespace baize
