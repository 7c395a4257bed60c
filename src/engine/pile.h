// One pile: its cards from the bottom up, its counters and marks, its text in a saved position, and its pictures.
// Moving cards draws nothing; the pictures catch up in UpdateCardImages, once for a whole action.
//
// No argument can take a pile out of its bounds: a place outside it holds no card, and a move of too many cards moves
// those that are there. A game's rules therefore survive any position, even one that play cannot reach.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/card_image.h"
#include "engine/spread.h"

namespace baize {

class CardRules;

// How moved cards land: as they lay, as if dealt one at a time, or shuffled by the deal generator.
enum class MoveOrder { SAME, REVERSE, SHUFFLE };

class CardStackController {
 public:
  static constexpr int OFF_BOARD = -1;

  int GetSize() const { return static_cast<int>(cards.size()); }
  bool IsEmpty() const { return cards.empty(); }
  Card GetCard(int pos) const { return pos >= 0 && pos < GetSize() ? cards[pos] : Card{}; }
  Card TopCard() const { return GetCard(GetSize() - 1); }
  Card BottomCard() const { return GetCard(0); }
  std::span<const Card> Cards() const { return cards; }
  // The top `num` cards, the lowest first.
  std::span<const Card> TopCards(int num) const;

  void Add(Card card);
  // Takes the top cards out of the game.
  void Delete(int num);
  // The target may be this pile, which is how cards are turned or shuffled in place.
  void Move(CardStackController& target, int num, MoveOrder order, Face face);
  void MoveAll(CardStackController& target, MoveOrder order, Face face) { Move(target, GetSize(), order, face); }
  // Moves the top card, face up.
  void MoveTop(CardStackController& target) { Move(target, 1, MoveOrder::SAME, Face::UP); }
  void TurnTop(Face face) { Move(*this, 1, MoveOrder::SAME, face); }
  // Leaves the cards face down.
  void Shuffle() { MoveAll(*this, MoveOrder::SHUFFLE, Face::DOWN); }
  // Forgets the cards, the counters, the mark, the cover and the hints.
  void Clear();
  // Also forgets its place on the board: what a pile returns to its pool as.
  void Reset();

  // The save form, such as "c=BBBDKA;dc=2". Unpack skips what it cannot read.
  std::string Pack() const;
  void Unpack(std::string_view text);

  void SetSpray(Slot slot, Spread newSpread);
  Spread GetSpread() const { return spread; }
  Rect Bounds() const { return {position, spread.Extent()}; }
  // An empty pile without a slot is not there for touches, drop marks and covering.
  bool IsAbsent() const { return IsEmpty() && baseNum == Slot::ABSENT; }
  // The topmost card under a point of the board, as last laid out; -1 for none.
  int FindCard(Point point) const;
  Point CardCorner(int pos) const;

  // Keeps the remaining cards where they are through the next layout, as while others are dragged off them.
  void KeepOffsets() { keepOffsets = true; }
  void ReleaseOffsets() {
    keepOffsets = false;
    UpdateCardImages();
  }
  void UpdateCardImages();
  void UpdateCardImagesIfDirty();
  // A card that is hidden under the next one gets no highlight.
  void HighlightCard(int pos);
  void ClearHighlights() { highlights.clear(); }
  // The slot, the cards with their highlights, the cover and the mark, in board units.
  void AppendPictures(std::vector<PlacedImage>& pictures) const;

  int index = OFF_BOARD;  // in the order in which the game added its piles
  Point position;
  CardRules* rules = nullptr;

  // Saved with the cards.
  int dealCount = 0;  // redeals, which cost points
  int points = 0;     // the game's own counter
  Mark markNum = Mark::NONE;

  // Not saved: a game that changes these sets them again after a load.
  Slot baseNum = Slot::BLANK;
  Card coverCard;  // only shown, over the top card

 private:
  std::vector<Card> cards;
  Spread spread;
  std::vector<Point> offsets;
  std::vector<PlacedImage> cardImages;
  std::vector<int> highlights;  // places in cardImages
  bool updateImages = false;
  bool keepOffsets = false;
};

using Pile = CardStackController;

}  // namespace baize
