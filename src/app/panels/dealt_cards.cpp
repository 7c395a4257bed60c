#include "app/panels/dealt_cards.h"

#include <algorithm>
#include <array>
#include <exception>

#include "engine/apart_game.h"
#include "engine/card_game.h"

namespace baize {
namespace {

// Deals that share a card on a pile share it whatever the shuffle: two more seeds beside the rules' deal rule out a
// chance match.
constexpr uint64_t SECOND_SEED = 2;
constexpr uint64_t THIRD_SEED = 3;

bool HoldsOneCardUp(const Pile& pile) { return pile.GetSize() == 1 && !pile.BottomCard().down; }

// Of the piles that show a rank or a foundation, the only one of its picture that holds a card.
bool IsLoneOfItsKind(const Board& deal, int index) {
  const Slot slot = deal.Stack(index).baseNum;
  if (slot != Slot::FOUNDATION && !RankOf(slot)) return false;
  for (int other = 0; other < deal.Stacks().Count(); ++other) {
    if (other != index && deal.Stack(other).baseNum == slot && !deal.Stack(other).IsEmpty()) return false;
  }
  return true;
}

// The cards of the board that the three deals agree on, chosen as DealtCards tells.
std::vector<Card> SharedCards(const std::array<const CardGame*, 3>& deals, const Board& board) {
  const int count = board.Stacks().Count();
  std::vector<Card> cards(count);
  if (std::ranges::any_of(deals, [count](const auto& deal) { return deal->Stacks().Count() != count; })) return cards;

  for (int index = 0; index < count; ++index) {
    const auto holdsOne = [index](const auto& deal) { return HoldsOneCardUp(deal->Stack(index)); };
    if (!std::ranges::all_of(deals, holdsOne)) continue;
    const Card first = deals.front()->Stack(index).BottomCard();
    const auto sameCard = [index, first](const auto& deal) { return deal->Stack(index).BottomCard() == first; };
    const auto sameRank = [index, first](const auto& deal) {
      return deal->Stack(index).BottomCard().value == first.value;
    };
    const Card own = board.Stack(index).BottomCard();
    if (std::ranges::all_of(deals, sameCard)) {
      cards[index] = first;
    } else if (own && !own.down &&
               (std::ranges::all_of(deals, sameRank) ? own.value == first.value
                                                     : IsLoneOfItsKind(*deals.front(), index))) {
      cards[index] = own;
    }
  }
  return cards;
}

}  // namespace

std::vector<Card> DealtCards(const std::string& gameName, const ApartGame* rulesDeal, const Board& board) {
  const int count = board.Stacks().Count();
  if (count == 0 || rulesDeal == nullptr) return std::vector<Card>(count);
  try {
    // Each deal puts its own record in effect and gives back the one before it, so they go in the reverse order.
    const ApartGame second(gameName, SECOND_SEED);
    const ApartGame third(gameName, THIRD_SEED);
    return SharedCards({&rulesDeal->Game(), &second.Game(), &third.Game()}, board);
  } catch (const std::exception&) {
    return std::vector<Card>(count);
  }
}

}  // namespace baize
