#include "games/common/bases/round_trip_game.h"

#include <cstdlib>

namespace baize::games {
namespace {

constexpr int HIGH_ACE = KING + 1;

int Height(Card card) { return card.value == ACE ? HIGH_ACE : card.value; }

// A pile builds up or down in suit, and keeps the direction of its first two cards.
bool KeepsDirection(const DropAttempt& drop) {
  const int step = Height(drop.card) - Height(drop.top);
  if (drop.card.suit != drop.top.suit || std::abs(step) != 1) return false;
  return drop.target.GetSize() < 2 || step == Height(drop.target.GetCard(1)) - Height(drop.target.BottomCard());
}

}  // namespace

void RoundTripGame::AddRoundTripBoard(const Table& table) {
  order = table.order;
  AddPiles(Row{.count = 4, .x = table.foundationX, .y = 6, .pitch = 86}, RankSlot(order.front()), SQUARED,
           OpenFoundation(Drop::ANY, DropEmpty::ANY)
               .SetFinishNum(static_cast<int>(order.size()))
               .DropIf([this](const DropAttempt& drop) { return IsNextInOrder(drop); }),
           help_lbl_foundations);
  AddWasteAndStock({.stock = {table.stockX, 6}, .waste = {table.wasteX, 6}});
  AddWorkingPiles(table.working, table.spread, BuildSingly(Drop::ANY, DropEmpty::NONE).DropIf(KeepsDirection));
  refillsSpaces = true;
}

std::optional<CardGame::PartPacks> RoundTripGame::CardsInPlay() const {
  return PartPacks{.copies = 2, .fromRank = order.front(), .toRank = HIGH_ACE};
}

void RoundTripGame::AddItemContents() { DealOut(MakeMergedPacks(order.front(), HIGH_ACE), {.eachWorking = 1}); }

bool RoundTripGame::IsNextInOrder(const DropAttempt& drop) const {
  const size_t place = drop.target.Cards().size();
  if (place >= order.size() || drop.card.value != order[place]) return false;
  const auto hasSuit = [&drop](const Pile& pile) { return pile.TopCard().suit == drop.card.suit; };
  return drop.top ? hasSuit(drop.target) : std::ranges::none_of(Stacks(FOUNDATIONS), hasSuit);
}

}  // namespace baize::games
