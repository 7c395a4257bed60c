#include "games/common/drop_tests.h"

#include <algorithm>
#include <string>

#include "engine/board_texts.h"
#include "engine/card_game.h"

namespace baize::games {

TakeTest IsRun(Sequence sequence) {
  return [sequence](const TakeAttempt& take) { return sequence.IsRun(take.source.TopCards(take.num)); };
}

DropTest Builds(Sequence sequence) {
  return [sequence](const DropAttempt& drop) { return !drop.top || sequence.Follows(drop.card, drop.top); };
}

DropTest WhenEmpty(DropTest test) {
  return [test = std::move(test)](const DropAttempt& drop) { return drop.top || test(drop); };
}

DropTest HoldsAtMost(int cards) {
  return [cards](const DropAttempt& drop) { return drop.target.GetSize() < cards; };
}

DropTest ComesFrom(PileGroup sources) {
  return [sources](const DropAttempt& drop) { return sources.Contains(drop.source); };
}

DropTest StartsWith(int rank) {
  return WhenEmpty([rank](const DropAttempt& drop) { return drop.card.value == rank; });
}

DropTest StartsLike(int pile) {
  return WhenEmpty(
      [pile](const DropAttempt& drop) { return drop.card.value == drop.game.Stack(pile).BottomCard().value; });
}

DropTest NoTwinStart(PileGroup foundations) {
  return WhenEmpty([foundations](const DropAttempt& drop) {
    return std::ranges::none_of(drop.game.Stacks(foundations), [&drop](const Pile& other) {
      return &other != &drop.source && other.BottomCard().IsTwinOf(drop.card);
    });
  });
}

DropTest WithinMoveLimit(PileGroup spaces) {
  return [spaces](const DropAttempt& drop) {
    if (drop.check == DropCheckType::HIGHLIGHT) return true;
    const bool targetIsASpace = spaces.Contains(drop.target) && drop.target.IsEmpty();
    const int limit = drop.game.Stacks(spaces).CountEmpty() + (targetIsASpace ? 0 : 1);
    if (drop.drag.GetSize() <= limit) return true;
    if (drop.check == DropCheckType::MANUAL_DROP) {
      drop.game.ShowToast(limit == 1 ? LangUtils::GetString(board_texts::MOVE_LIMIT_ONE)
                                     : LangUtils::GetString(board_texts::MOVE_LIMIT, limit));
    }
    return false;
  };
}

}  // namespace baize::games
