/*
 * Decides which touched cards leave the table together. Where several can be selected, the
 * selection lives in the marks of the piles and is read from them each time, so a matcher stores
 * only its rule.
 */
#include "games/common/matchers.h"

#include <cstdlib>

#include "engine/card_game.h"

namespace baize::games {

bool PairMatcher::MatchPair(CardGame& /*game*/, Pile& stack, Pile* other) {
  return other && goTogether(stack.TopCard(), other->TopCard());
}

// Columns and rows are compared apart: with 5 columns, indexes 4 and 5 do not touch, as one ends a
// row and the other starts the next. A space touches itself.
bool AreTouching(const Pile& space, const Pile& other, int columns) {
  return std::abs(space.index % columns - other.index % columns) <= 1 &&
         std::abs(space.index / columns - other.index / columns) <= 1;
}

std::vector<Pile*> SelectionMatcher::SelectedPiles(const CardGame& game) const {
  std::vector<Pile*> piles;
  for (Pile& pile : game.Stacks()) {
    if (pile.rules->matcher == this && pile.markNum == Mark::SELECTED) piles.push_back(&pile);
  }
  return piles;
}

std::vector<Card> SelectionMatcher::SelectedCards(const CardGame& game) const {
  std::vector<Card> cards;
  for (const Pile* pile : SelectedPiles(game)) cards.push_back(pile->TopCard());
  return cards;
}

void SelectionMatcher::Deselect(const CardGame& game, const std::function<bool(Card)>& which) const {
  for (Pile* pile : SelectedPiles(game)) {
    if (which(pile->TopCard())) pile->markNum = Mark::NONE;
  }
}

void SelectionMatcher::SelectOnly(const CardGame& game, Pile& stack) const {
  for (Pile* pile : SelectedPiles(game)) pile->markNum = Mark::NONE;
  stack.markNum = Mark::SELECTED;
}

ClickResult SelectionMatcher::RemoveSelected(const CardGame& game) const {
  for (Pile* pile : SelectedPiles(game)) {
    // The mark belongs to the pile, so if it stayed, the card underneath would count as selected.
    pile->markNum = Mark::NONE;
    pile->Delete(1);
  }
  return ClickResult::CHANGED;
}

ClickResult PairOrSetMatcher::Match(CardGame& game, Pile& stack) {
  const Card touched = stack.TopCard();
  // Cards that do not fit the touched one lose their marks first, so the count below takes in only
  // cards that can leave with it.
  Deselect(game, [&](Card selected) { return !GoTogether(touched, selected); });
  stack.markNum = Mark::SELECTED;
  return std::ssize(SelectedCards(game)) >= CardsNeeded(touched) ? RemoveSelected(game) : ClickResult::MARKED;
}

bool PairOrSetMatcher::GoTogether(Card touched, Card selected) const {
  if (!IsForSet(touched)) return touched.value + selected.value == rule.pairTotal;
  // Four of a kind wants equal ranks and the other set wants different ones, so under ELEVENS a
  // second Jack replaces the first.
  return IsForSet(selected) && HaveSameRank(touched, selected) == (rule.set == Set::FOUR_OF_A_KIND);
}

int PairOrSetMatcher::CardsNeeded(Card touched) const {
  if (!IsForSet(touched)) return touched.value == rule.pairTotal ? 1 : 2;
  // Under ELEVENS, Jack to King gives 13 - 11 + 1 = 3 cards.
  return rule.set == Set::FOUR_OF_A_KIND ? static_cast<int>(SUITS.size()) : rule.highestInSet - rule.lowestInSet + 1;
}

}  // namespace baize::games
