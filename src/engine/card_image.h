// Picture records: which sprites make up a card, a slot or a mark, and where it lies. They are plain values; one
// renderer, on a higher floor, draws them for the table, the rules picture, the previews and the thumbnails.
#pragma once

#include <compare>
#include <optional>

#include "engine/card.h"

namespace baize {

// The picture under a pile. Its numbers are those of the pictures in assets/cards/slots.
enum class Slot {
  BLANK = 0,       // draws nothing
  ABSENT = 1,      // draws nothing, and while the pile is empty it takes no touch and covers nothing
  STOCK = 2,       // a stock that is not redealt
  REDEAL = 3,      // a touch on the empty stock takes its discards back
  FOUNDATION = 4,  // no start rank known
  OUTLINE = 5,     // shown only while the pile is empty
  STOCK_DIAGRAM = 6,
  // 7 to 19: see RankSlot
};

constexpr Slot RankSlot(int rank) { return static_cast<Slot>(static_cast<int>(Slot::STOCK_DIAGRAM) + rank); }

// The rank that a slot shows; none for any other picture.
constexpr std::optional<int> RankOf(Slot slot) {
  if (slot < RankSlot(ACE) || slot > RankSlot(KING)) return std::nullopt;
  return static_cast<int>(slot) - static_cast<int>(Slot::STOCK_DIAGRAM);
}

// The picture over a pile's top card. Its numbers are stored, and are those of the pictures in assets/cards/marks.
enum class Mark {
  NONE,
  FINISHED,
  SELECTED,
  DROP_TARGET,
  LOST,
  HINT,
  LANDING,  // borne by no pile: the corners of the drop target, drawn over the cards that are being dragged
};

struct Sprite {
  enum class Set {
    NONE,
    FACE,
    TIER,   // entry: the collectable tier
    BACK,   // entry: 0 to 19
    SUIT,   // entry: club, diamond, heart, spade
    VALUE,  // entry: Ace to King in black, then in red
    SLOT,   // entry: the Slot's number
    MARK,   // entry: the Mark's number
  };

  Set set = Set::NONE;
  int entry = 0;
  int style = 0;  // of suits and values

  explicit operator bool() const { return set != Set::NONE; }
  friend auto operator<=>(const Sprite&, const Sprite&) = default;
};

// One card-sized picture, in the back and the styles that the player has chosen.
struct CardImageController {
  // A collectable card has its tier's face.
  static CardImageController Of(Card card, std::optional<int> tier = std::nullopt);
  static CardImageController Of(Slot slot);
  static CardImageController Of(Mark mark);

  Sprite image;
  Sprite suitImage;
  Sprite valueImage;

  friend auto operator<=>(const CardImageController&, const CardImageController&) = default;
};

// A list of these is drawn first to last.
struct PlacedImage {
  CardImageController picture;
  Point corner;

  friend bool operator==(const PlacedImage&, const PlacedImage&) = default;
};

}  // namespace baize
