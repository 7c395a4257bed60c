/*
 * Chooses the sprites for a card, a slot or a mark. Where there is nothing to draw, the answer is
 * a default controller.
 */
#include "engine/card_image.h"

#include <algorithm>

#include "core/game_options.h"

namespace baize {
namespace {

// Keeps an option within its pictures: of 5, number 7 gives 4 and -1 gives 0.
int Nearest(int number, int count) { return std::clamp(number, 0, count - 1); }

}  // namespace

CardImageController CardImageController::Of(Card card, std::optional<int> tier) {
  using enum Sprite::Set;
  // No card has to leave here, since its suit entry below would be -1.
  if (!card) return {};
  if (card.down) return {.image = {BACK, Nearest(GameOptions::cardBackNum, GameOptions::CARD_BACK_COUNT)}};
  const int suitEntry = static_cast<int>(card.suit) - static_cast<int>(Suit::CLUB);
  // Black ranks come first: a black Ace is 0, a red King 13 - 1 + 13 = 25.
  const int valueEntry = card.value - ACE + (card.Color() == CardColor::RED ? SUIT_SIZE : 0);
  return {.image = tier ? Sprite{TIER, *tier} : Sprite{FACE},
          .suitImage = {SUIT, suitEntry, Nearest(GameOptions::cardSuitNum, GameOptions::CARD_STYLE_COUNT)},
          .valueImage = {VALUE, valueEntry, Nearest(GameOptions::cardValueNum, GameOptions::CARD_STYLE_COUNT)}};
}

CardImageController CardImageController::Of(Slot slot) {
  if (slot <= Slot::ABSENT) return {};
  // Slots beyond the King's are drawn as the King's.
  return {.image = {Sprite::Set::SLOT, static_cast<int>(std::min(slot, RankSlot(KING)))}};
}

CardImageController CardImageController::Of(Mark mark) {
  if (mark <= Mark::NONE) return {};
  // A stored number beyond the piles' marks is drawn as the last of them.
  const Mark shown = mark == Mark::LANDING ? mark : std::min(mark, Mark::HINT);
  return {.image = {Sprite::Set::MARK, static_cast<int>(shown)}};
}

}  // namespace baize
