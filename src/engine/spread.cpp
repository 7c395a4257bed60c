/*
 * Works out where the cards of a pile lie relative to its corner and how much room the spread
 * takes. CalcOffsets starts every card at BaseOffset and then goes upwards from the second, since
 * NextOffset builds on the offset of the card below.
 */
#include "engine/spread.h"

#include <algorithm>

namespace baize {
namespace {

constexpr int PILE_STEP = 3;
constexpr int SOUTH_STEP = 32;
constexpr int FACE_DOWN_STEP = 10;
constexpr int SIDE_STEP = 17;

// Where card i lies, given where the card under it does.
Point NextOffset(Spread spread, std::span<const Card> cards, int i, Point under) {
  const int cardsLeft = static_cast<int>(cards.size()) - i;
  switch (spread.spray) {
    case Spray::PILE:
      // Only the top cards climb: with size 3 and ten cards, those at 7, 8 and 9 do.
      return cardsLeft <= spread.size ? under + Point{PILE_STEP, -PILE_STEP} : under;
    case Spray::SOUTH:
    case Spray::SOUTH_EQUAL: {
      const int step = spread.spray == Spray::SOUTH && cards[i - 1].down ? FACE_DOWN_STEP : SOUTH_STEP;
      // The room left is shared among the cards still to place, so the last never passes 32 *
      // size: with size 4 and nine cards, 128 / 8 gives steps of 16.
      const int room = SOUTH_STEP * spread.size - static_cast<int>(under.y);
      return under + Point{0, static_cast<float>(std::min(step, room / cardsLeft))};
    }
    case Spray::EAST:
    case Spray::WEST: {
      // With size 2 and five cards, the places for i = 1 to 4 are -1, 0, 1 and 2, giving shifts of
      // 0, 3, 17 and 34.
      const int placeInFan = std::min(i, spread.size + 1 - cardsLeft);
      if (placeInFan < 0) return under;
      // The first card of the fan shows an edge of those hidden under it.
      const auto shift = static_cast<float>(placeInFan == 0 ? PILE_STEP : SIDE_STEP * placeInFan);
      return spread.BaseOffset() + Point{spread.spray == Spray::EAST ? shift : -shift, 0};
    }
    case Spray::NONE:
      break;
  }
  return under;
}

}  // namespace

Size Spread::Extent() const {
  const auto steps = static_cast<float>(size);
  switch (spray) {
    case Spray::PILE:
      return {Card::WIDTH + PILE_STEP * steps, Card::HEIGHT + PILE_STEP * steps};
    case Spray::SOUTH:
    case Spray::SOUTH_EQUAL:
      return {Card::WIDTH, Card::HEIGHT + SOUTH_STEP * steps};
    case Spray::EAST:
    case Spray::WEST:
      return {Card::WIDTH + SIDE_STEP * steps, Card::HEIGHT};
    case Spray::NONE:
      break;
  }
  return Card::SIZE;
}

Point Spread::BaseOffset() const {
  return {spray == Spray::WEST ? static_cast<float>(SIDE_STEP * size) : 0,
          spray == Spray::PILE ? static_cast<float>(PILE_STEP * size) : 0};
}

void Spread::CalcOffsets(std::span<const Card> cards, std::vector<Point>& offsets) const {
  offsets.assign(cards.size(), BaseOffset());
  // Without this, a sideways spread of size 0 would still shift its top card by PILE_STEP.
  if (size == 0) return;
  for (int i = 1; i < std::ssize(cards); ++i) offsets[i] = NextOffset(*this, cards, i, offsets[i - 1]);
}

}  // namespace baize
