// One playing card, a small value that is copied freely.
#pragma once

#include <array>

#include "core/geometry.h"

namespace baize {

enum class Suit { NONE, CLUB, DIAMOND, HEART, SPADE };
enum class CardColor { NONE, BLACK, RED };
enum class Face { UP, DOWN };
enum Rank { ACE = 1, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE, TEN, JACK, QUEEN, KING };

inline constexpr std::array SUITS{Suit::CLUB, Suit::DIAMOND, Suit::HEART, Suit::SPADE};
inline constexpr int SUIT_SIZE = 13;
inline constexpr int PACK_SIZE = 52;

// Card{} is "no card": what an empty pile has on top. It tests false.
struct Card {
  // In board units.
  static constexpr int WIDTH = 71;
  static constexpr int HEIGHT = 96;
  static constexpr Size SIZE{WIDTH, HEIGHT};

  Suit suit = Suit::NONE;
  int value = 0;
  bool down = false;

  constexpr CardColor Color() const {
    if (suit == Suit::NONE) return CardColor::NONE;
    return suit == Suit::CLUB || suit == Suit::SPADE ? CardColor::BLACK : CardColor::RED;
  }
  // The same suit and rank, whichever way up.
  constexpr bool IsTwinOf(Card other) const { return suit == other.suit && value == other.value; }
  constexpr explicit operator bool() const { return value != 0; }
  friend constexpr bool operator==(Card, Card) = default;
};

// Counts round the corner: 14 is an Ace again, and 0 a King.
constexpr int WrapRank(int value) { return ((value - 1) % SUIT_SIZE + SUIT_SIZE) % SUIT_SIZE + 1; }

}  // namespace baize
