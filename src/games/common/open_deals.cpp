#include "games/common/open_deals.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/deck.h"
#include "games/common/dealing.h"

namespace baize::games {
namespace {

// So many cards of different ranks wait at the end of the pack, where the last places would otherwise find no choice.
constexpr size_t RANKS_SET_ASIDE = 6;

bool HasRank(std::span<const Card> cards, int rank) { return std::ranges::count(cards, rank, &Card::value) > 0; }

std::vector<Card> SetRanksAside(const Pile& deck) {
  std::vector<Card> cards;
  std::vector<Card> aside;
  for (const Card card : deck.Cards()) {
    (aside.size() < RANKS_SET_ASIDE && !HasRank(aside, card.value) ? aside : cards).push_back({card.suit, card.value});
  }
  cards.insert(cards.end(), aside.begin(), aside.end());
  return cards;
}

bool AddUniqueCard(Pile& pile, std::vector<Card>& cards) {
  const auto fitting = std::ranges::find_if(cards, [&pile](Card card) { return !HasRank(pile.Cards(), card.value); });
  if (fitting == cards.end()) return false;
  pile.Add(*fitting);
  cards.erase(fitting);
  return true;
}

bool TryDistinctRanks(Board& board, std::initializer_list<DealRounds> plan) {
  std::vector<Card> cards = SetRanksAside(MakeDeck());
  for (const auto& [piles, rounds] : plan) {
    for (int i = 0; i < piles.Count() * rounds; ++i) {
      if (!AddUniqueCard(board.Stack(piles[i % piles.Count()]), cards)) return false;
    }
  }
  return true;
}

}  // namespace

void DealOpen(Pile deck, PileRange piles, int cardsEach, Pile& stock) {
  DealEach(deck, piles, {.up = cardsEach});
  DealRest(deck, stock);
}

// Once in some thousand deals the last cards fit nowhere, and the pack is shuffled again.
void DealDistinctRanks(Board& board, std::initializer_list<DealRounds> plan) {
  while (!TryDistinctRanks(board, plan)) {
    for (Pile& pile : board.Stacks()) pile.Clear();
  }
}

}  // namespace baize::games
