/*
 * Scores poker and cribbage hands by counting ranks and suits, so the cards need not be sorted.
 * Both scores use the number of pairs: in poker any pair settles the result at once, while
 * cribbage adds up everything that the hand contains.
 */
#include "games/common/hand_values.h"

namespace baize::games {
namespace {

enum PokerPoints {
  ONE_PAIR = 2,
  TWO_PAIRS = 5,
  THREE_OF_A_KIND = 10,
  STRAIGHT = 15,
  FLUSH = 20,
  FULL_HOUSE = 25,
  FOUR_OF_A_KIND = 50,
  STRAIGHT_FLUSH = 75,
  ROYAL_FLUSH = 100,
};
// By the number of pairs that can be picked from the hand: three alike make three, a full house four, four alike six.
constexpr std::array<int, 7> POKER_POINTS_BY_PAIRS{0,          ONE_PAIR, TWO_PAIRS,     THREE_OF_A_KIND,
                                                   FULL_HOUSE, 0,        FOUR_OF_A_KIND};

constexpr int FIFTEEN = 15;
constexpr int POINTS_PER_FIFTEEN = 2;
constexpr int POINTS_PER_PAIR = 2;
constexpr int SHORTEST_RUN = 3;

int CountRank(std::span<const Card> cards, int rank) {
  return static_cast<int>(std::ranges::count(cards, rank, &Card::value));
}

// Each card is matched with its equals before it, so three alike give 0 + 1 + 2 = 3 pairs.
int CountPairs(std::span<const Card> cards) {
  int pairs = 0;
  for (size_t i = 0; i < cards.size(); ++i) pairs += CountRank(cards.first(i), cards[i].value);
  return pairs;
}

bool IsFlush(std::span<const Card> cards) {
  return std::ranges::count(cards, cards.front().suit, &Card::suit) == std::ssize(cards);
}

// The Ace also counts above the King.
bool IsStraightFrom(std::span<const Card> cards, int lowest) {
  for (int rank = lowest; rank < lowest + std::ssize(cards); ++rank) {
    if (CountRank(cards, WrapRank(rank)) == 0) return false;
  }
  return true;
}

// Counts the ways without the first card and those with it, so each selection is tried once. From
// 5, 5 and Jack, fifteen can be made in two ways.
int CountWaysToMake(int total, std::span<const Card> cards) {
  if (cards.empty()) return total == 0 ? 1 : 0;
  return CountWaysToMake(total, cards.subspan(1)) + CountWaysToMake(total - Pips(cards.front()), cards.subspan(1));
}

// A run scores its length for each way in which it can be picked. Five cards hold at most one.
int RunPoints(std::span<const Card> cards) {
  for (int lowest = ACE; lowest <= KING; ++lowest) {
    int length = 0;
    int ways = 1;
    // For 3, 3, 4, 5 the length is 3 and the ways are 2, which scores 6.
    for (; CountRank(cards, lowest + length) > 0; ++length) ways *= CountRank(cards, lowest + length);
    if (length >= SHORTEST_RUN) return length * ways;
  }
  return 0;
}

}  // namespace

int TotalPips(std::span<const Card> cards) {
  int total = 0;
  for (const Card card : cards) total += Pips(card);
  return total;
}

int PokerValue(const std::array<Card, 5>& hand) {
  if (const int pairs = CountPairs(hand); pairs > 0) {
    // Five alike would make ten pairs, which lies beyond the table and scores nothing.
    return pairs < std::ssize(POKER_POINTS_BY_PAIRS) ? POKER_POINTS_BY_PAIRS[pairs] : 0;
  }
  const bool flush = IsFlush(hand);
  // With no pairs, all five ranks differ. Ten is the last start, since its run ends on the Ace
  // above the King.
  for (int lowest = ACE; lowest <= TEN; ++lowest) {
    if (!IsStraightFrom(hand, lowest)) continue;
    if (!flush) return STRAIGHT;
    return lowest == TEN ? ROYAL_FLUSH : STRAIGHT_FLUSH;
  }
  return flush ? FLUSH : 0;
}

int CribbageValue(const std::array<Card, 4>& hand, Card starter) {
  const std::array all{hand[0], hand[1], hand[2], hand[3], starter};
  // The four cards in hand must share a suit to score 4, and a starter of that suit makes it 5.
  const auto flush = IsFlush(hand) ? std::ranges::count(all, hand.front().suit, &Card::suit) : 0;
  const auto nobs = std::ranges::count_if(hand, [starter](Card card) { return card.IsTwinOf({starter.suit, JACK}); });
  return POINTS_PER_FIFTEEN * CountWaysToMake(FIFTEEN, all) + POINTS_PER_PAIR * CountPairs(all) + RunPoints(all) +
         static_cast<int>(flush + nobs);
}

}  // namespace baize::games
