/*
 * Keeps a pile's cards and derives offsets and pictures from them. Adding, deleting and moving
 * cards only raises updateImages; UpdateCardImages later catches up, so until then FindCard and
 * AppendPictures work with the offsets of the last layout. Pack and Unpack turn cards and counters
 * into text and back, and Unpack lays the pile out at once.
 */
#include "engine/pile.h"

#include <algorithm>
#include <utility>

#include "core/text.h"
#include "engine/game_state.h"

namespace baize {
namespace {

constexpr size_t LETTERS_PER_CARD = 3;
constexpr char ZERO_LETTER = 'A';
constexpr char FACE_UP_LETTER = 'A';
constexpr char FACE_DOWN_LETTER = 'B';
// Leaves the games room to count on from any stored number.
constexpr int COUNTER_LIMIT = 1'000'000'000;

// A zero is left out; Unpack clears the pile first, so a missing counter reads as zero again.
void AppendCounter(std::string& text, std::string_view key, int value) {
  if (value != 0) text.append(";").append(key).append("=").append(std::to_string(value));
}

int ReadCounter(std::string_view text) {
  return std::clamp(ParseNumber<int>(text).value_or(0), -COUNTER_LIMIT, COUNTER_LIMIT);
}

// Takes suit, rank and face from three letters a card: "BDA" is suit 1, rank 3, face up. A triple
// with suit or rank out of range is skipped, and a short remainder is ignored.
void ReadCards(std::string_view letters, std::vector<Card>& cards) {
  for (; letters.size() >= LETTERS_PER_CARD; letters.remove_prefix(LETTERS_PER_CARD)) {
    const Card card{static_cast<Suit>(letters[0] - ZERO_LETTER), letters[1] - ZERO_LETTER,
                    letters[2] == FACE_DOWN_LETTER};
    if (card.suit >= Suit::CLUB && card.suit <= Suit::SPADE && card.value >= ACE && card.value <= KING) {
      cards.push_back(card);
    }
  }
}

}  // namespace

std::span<const Card> Pile::TopCards(int num) const { return Cards().last(std::clamp(num, 0, GetSize())); }

void Pile::Add(Card card) {
  if (card) cards.push_back(card);
  updateImages = true;
}

void Pile::Delete(int num) {
  cards.resize(cards.size() - TopCards(num).size());
  updateImages = true;
}

void Pile::Move(Pile& target, int num, MoveOrder order, Face face) {
  // Cards are turned and reordered while still in this pile, so a move onto itself is complete at
  // the early return below. Going on would append the cards to their own vector.
  const std::span<Card> moved = std::span(cards).last(TopCards(num).size());
  for (Card& card : moved) card.down = face == Face::DOWN;
  if (order == MoveOrder::REVERSE) std::ranges::reverse(moved);
  if (order == MoveOrder::SHUFFLE) {
    // Every swap draws from the whole group. A textbook shuffle would turn each seed into another deal.
    for (Card& card : moved) std::swap(card, moved[GameState::NextInt(static_cast<int>(moved.size()))]);
  }
  target.updateImages = true;
  if (&target == this) return;
  target.cards.insert(target.cards.end(), moved.begin(), moved.end());
  Delete(num);
}

void Pile::Clear() {
  cards.clear();
  cardImages.clear();
  highlights.clear();
  dealCount = points = 0;
  markNum = Mark::NONE;
  coverCard = {};
  updateImages = true;
  keepOffsets = false;
}

void Pile::Reset() {
  Clear();
  offsets.clear();
  SetSpray(Slot::BLANK, ONE_SPOT);
  index = OFF_BOARD;
  position = {};
  rules = nullptr;
}

std::string Pile::Pack() const {
  std::string text = "c=";
  for (const Card card : cards) {
    text += static_cast<char>(ZERO_LETTER + static_cast<int>(card.suit));
    text += static_cast<char>(ZERO_LETTER + card.value);
    text += card.down ? FACE_DOWN_LETTER : FACE_UP_LETTER;
  }
  AppendCounter(text, "m", static_cast<int>(markNum));
  AppendCounter(text, "dc", dealCount);
  AppendCounter(text, "p", points);
  return text;
}

void Pile::Unpack(std::string_view text) {
  Clear();
  for (const std::string_view part : Split(text, ';')) {
    const auto pieces = Split(part, '=');
    if (pieces.size() < 2) continue;
    const std::string_view key = pieces[0];
    if (key == "c") ReadCards(pieces[1], cards);
    if (key == "m") markNum = static_cast<Mark>(ReadCounter(pieces[1]));
    if (key == "dc") dealCount = ReadCounter(pieces[1]);
    if (key == "p") points = ReadCounter(pieces[1]);
  }
  UpdateCardImages();
}

void Pile::SetSpray(Slot slot, Spread newSpread) {
  baseNum = slot;
  spread = newSpread;
  updateImages = true;
}

int Pile::FindCard(Point point) const {
  // Between layouts the two counts can differ, and only a card with an offset can be tested. The
  // search runs downwards because later cards lie on top.
  int pos = static_cast<int>(std::min(cards.size(), offsets.size())) - 1;
  while (pos >= 0 && !Rect{CardCorner(pos), Card::SIZE}.Contains(point)) --pos;
  return pos;
}

// For an empty pile the top position is -1, which gives the place of its slot.
Point Pile::CardCorner(int pos) const {
  return position + (pos >= 0 && pos < std::ssize(offsets) ? offsets[pos] : spread.BaseOffset());
}

void Pile::UpdateCardImages() {
  // Kept offsets serve only while there is one for each card: with five offsets and three cards
  // left, the first three are reused; with six cards, all are recalculated.
  if (!keepOffsets || offsets.size() < cards.size()) spread.CalcOffsets(cards, offsets);
  updateImages = keepOffsets = false;
  cardImages.clear();
  for (size_t i = 0; i < cards.size(); ++i) {
    const bool hidden = i + 1 < cards.size() && offsets[i + 1] == offsets[i];
    if (!hidden) cardImages.push_back({CardImageController::Of(cards[i]), offsets[i]});
  }
}

void Pile::UpdateCardImagesIfDirty() {
  if (updateImages) UpdateCardImages();
}

void Pile::HighlightCard(int pos) {
  // Counts on the hidden cards lying lowest: with ten cards and four pictures six are hidden, so
  // position 7 becomes picture 1 and position 5 gets no highlight.
  const int hiddenCards = GetSize() - static_cast<int>(cardImages.size());
  if (pos >= hiddenCards && pos < GetSize()) highlights.push_back(pos - hiddenCards);
}

void Pile::AppendPictures(std::vector<PlacedImage>& pictures) const {
  const auto append = [&pictures](const CardImageController& picture, Point corner) {
    if (picture.image) pictures.push_back({picture, corner});
  };
  // An outline slot is listed only while the pile is empty; other slots come before the cards
  // either way.
  if (baseNum != Slot::OUTLINE || IsEmpty()) append(CardImageController::Of(baseNum), position + spread.BaseOffset());
  for (int i = 0; i < std::ssize(cardImages); ++i) {
    const Point corner = position + cardImages[i].corner;
    append(cardImages[i].picture, corner);
    if (std::ranges::count(highlights, i) > 0) append(CardImageController::Of(Mark::HINT), corner);
  }
  const Point top = CardCorner(GetSize() - 1);
  append(CardImageController::Of(coverCard), top);
  append(CardImageController::Of(markNum), top);
}

}  // namespace baize
