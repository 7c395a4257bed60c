// Ways of removing cards by touching them, beyond the engine's pairs that make a total.
#pragma once

#include <functional>
#include <vector>

#include "engine/card_matcher.h"

namespace baize::games {

// Pairs by a test of the two top cards. No card leaves alone.
class PairMatcher : public CardMatcher {
 public:
  using Test = bool (*)(Card touched, Card selected);

  explicit PairMatcher(Test goTogether) : goTogether(goTogether) {}

  bool MatchPair(CardGame& game, Pile& stack, Pile* other) override;

 private:
  Test goTogether;
};

constexpr bool HaveSameRank(Card card, Card other) { return card.value == other.value; }

// Whether two spaces touch, if only at a corner, in a grid that starts with the board's first pile.
bool AreTouching(const Pile& space, const Pile& other, int columns);

// The base of the matchers that let several cards be selected at once.
class SelectionMatcher : public CardMatcher {
 protected:
  std::vector<Card> SelectedCards(const CardGame& game) const;
  void Deselect(const CardGame& game, const std::function<bool(Card)>& which) const;
  // Makes the pile's card the only selected one.
  void SelectOnly(const CardGame& game, Pile& stack) const;
  ClickResult RemoveSelected(const CardGame& game) const;

 private:
  std::vector<Pile*> SelectedPiles(const CardGame& game) const;
};

// The cards of some ranks leave as a set, and the others in pairs that make a total, or alone if they make it alone.
class PairOrSetMatcher final : public SelectionMatcher {
 public:
  enum class Set { ONE_OF_EACH_RANK, FOUR_OF_A_KIND };
  struct Rule {
    int pairTotal;
    int lowestInSet;
    int highestInSet;
    Set set = Set::ONE_OF_EACH_RANK;
  };
  // Pairs that total eleven, or a Jack, a Queen and a King.
  static constexpr Rule ELEVENS{
      .pairTotal = 11, .lowestInSet = JACK, .highestInSet = KING, .set = Set::ONE_OF_EACH_RANK};

  explicit PairOrSetMatcher(const Rule& rule) : rule(rule) {}

  ClickResult Match(CardGame& game, Pile& stack) override;

 private:
  bool IsForSet(Card card) const { return card.value >= rule.lowestInSet && card.value <= rule.highestInSet; }
  bool GoTogether(Card touched, Card selected) const;
  int CardsNeeded(Card touched) const;

  Rule rule;
};

}  // namespace baize::games
