/*
 * Creates the piles and score labels, and finds piles by mark, overlap or point. The order of
 * adding carries the meaning: it gives a pile its index, and a later pile counts as the higher
 * one, so FindLast searches from the back.
 */
#include "engine/board.h"

#include <algorithm>

namespace baize {
namespace {

Point ToPoint(Place place) { return {static_cast<float>(place.x), static_cast<float>(place.y)}; }

template <typename Test>
Pile* FindLast(const std::vector<Pooled<Pile>>& piles, Test test) {
  const auto found = std::find_if(piles.rbegin(), piles.rend(), [&test](const auto& pile) { return test(*pile); });
  return found != piles.rend() ? found->get() : nullptr;
}

}  // namespace

PileGroup Board::AddPiles(const Places& places, Slot slot, Spread spread, PileRules rules, HelpKey label) {
  // Settings make one new rule object for the whole call, so a change to it reaches all these
  // piles.
  CardRules& ruleObject = rules.object ? *rules.object : AddRules(*rules.settings);
  const int first = Stacks().Count();
  for (const Place place : places) {
    Pile& pile = *cardStacks.emplace_back(ObjectPool<Pile>::Spawn());
    pile.index = Stacks().Count() - 1;
    pile.position = ToPoint(place);
    pile.rules = &ruleObject;
    pile.SetSpray(slot, spread);
  }
  // Four places added to a board of three piles give {3, 6}.
  const PileGroup group{first, Stacks().Count() - 1};
  if (!label.empty()) AddHelpLabel(label, group.first, group.last);
  return group;
}

int Board::AddStack(Place place, Slot slot, Spread spread, PileRules rules, HelpKey label) {
  return AddPiles(Places{place}, slot, spread, rules, label).first;
}

ScoreItem& Board::AddScoreItem(Place centre, Visibility visibility) {
  scoreItems.push_back({.centre = ToPoint(centre), .visible = visibility == Visibility::SHOWN});
  // The reference outlasts later calls, since a deque does not move its elements when it grows at
  // the end.
  return scoreItems.back();
}

bool Board::StackCovered(const Pile& stack, Covering covering) const {
  if (stack.index == Pile::OFF_BOARD) return false;
  const Rect bounds = stack.Bounds();
  // Of 10 piles the last asks for {10, 9}, an empty range, and so is never covered.
  return std::ranges::any_of(Stacks({stack.index + 1, Stacks().Count() - 1}), [&](const Pile& later) {
    return !later.IsAbsent() && (covering == Covering::ALL_PILES || later.markNum == Mark::NONE) &&
           later.Bounds().Overlaps(bounds);
  });
}

Pile* Board::SelectedStack() const {
  return FindLast(cardStacks, [](const Pile& pile) { return pile.markNum == Mark::SELECTED; });
}

Pile* Board::FindStack(Point point) const {
  // Absent piles are passed over, so a touch reaches what lies beneath them.
  return FindLast(cardStacks, [point](const Pile& pile) { return !pile.IsAbsent() && pile.Bounds().Contains(point); });
}

}  // namespace baize
