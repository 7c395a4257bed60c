/*
 * Tries each pile with one card from its top, then two and so on, until the rules refuse. Cursors
 * and cache belong together and hold only for the cards as they lay, so a change on the board
 * calls for ResetSearchCache.
 */
#include "engine/auto_completer.h"

#include <algorithm>

#include "engine/card_game.h"
#include "engine/lifted_cards.h"

namespace baize {

bool AutoCompleter::CheckPreReq() const {
  const bool nothingLeft =
      std::ranges::all_of(game.Stacks(), [](const Pile& pile) { return pile.rules->autoDrop || pile.IsEmpty(); });
  return !nothingLeft && (!reqEmpty || game.Stacks(*reqEmpty).AllEmpty());
}

const std::vector<AutoCompleter::Movable>& AutoCompleter::GetStacksWithMoves(Search search) {
  while (searchStacksFrom < game.Stacks().Count() && (search == Search::ALL_MOVES || cachedStacksWithMoves.empty())) {
    Pile& source = game.Stack(searchStacksFrom);
    // Counted up before the test, so that a search resumed after a find does not store the same
    // group twice.
    const int num = searchCardsFrom++;
    if (source.rules->take == Take::NONE || num > source.GetSize() || !CanTakeTop(source, num)) {
      ++searchStacksFrom;
      searchCardsFrom = 1;
    } else if (HasTarget(source, num)) {
      // With 7 cards and num 3 this stores card 4, the lowest of 4, 5 and 6.
      cachedStacksWithMoves.push_back({source.index, source.GetSize() - num});
    }
  }
  return cachedStacksWithMoves;
}

void AutoCompleter::ResetSearchCache() {
  cachedStacksWithMoves.clear();
  searchStacksFrom = 0;
  searchCardsFrom = 1;
}

bool AutoCompleter::CanTakeTop(Pile& source, int num) const {
  return source.rules->CanTake(game, source, source.GetSize() - num, num);
}

bool AutoCompleter::HasTarget(Pile& source, int num) const {
  // The group is off the source while this lives, so source.IsEmpty() below means that the whole
  // pile was lifted.
  const LiftedCards cards(game, source, num);
  return std::ranges::any_of(game.Stacks(), [&](Pile& target) {
    // Moving a whole pile to an empty one of its kind changes nothing.
    const bool pointless = source.IsEmpty() && target.IsEmpty() && target.rules == source.rules;
    return target.rules->drop != Drop::NONE && !pointless && cards.CanDropOn(target);
  });
}

}  // namespace baize
