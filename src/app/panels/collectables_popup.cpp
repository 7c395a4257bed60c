/*
 * Builds the panel's rows from the collection at each opening, and they are dropped again once the
 * panel is hidden. UpdateCards goes through the tiers by index, and AddCardsForTier adds one entry
 * for a tier that holds cards.
 */
#include "app/panels/collectables_popup.h"

#include "app/board_picture.h"
#include "app/qt_text.h"

namespace baize {
namespace {

using Tier = CollectableCardData::Tier;

QVariant PictureOf(Card card, Tier tier) {
  return QVariant::fromValue(BoardPicture::Of(CardImageController::Of(card, static_cast<int>(tier))));
}

}  // namespace

void CollectablesPopup::UpdateCards() {
  tiers.clear();
  for (int tier = 0; tier < std::ssize(CollectableCardData::TIER_NAMES); ++tier) AddCardsForTier(tier);
  emit changed();
}

void CollectablesPopup::AddCardsForTier(int tier) {
  QVariantList cards;
  for (const CollectableCardData& card : collectables.GetCards()) {
    const int count = card.GetCount(Tier{tier});
    if (count == 0) continue;
    // Four copies become four pictures with a count of 1, and nine still become nine. Twelve
    // become one picture with a count of 12.
    const int pictures = count > MAX_COPIES ? 1 : count;
    cards.insert(cards.size(), pictures,
                 QVariantMap{{"picture", PictureOf(card, Tier{tier})}, {"count", count / pictures}});
  }
  // A tier without cards gets no title either, so an empty collection leaves the list empty.
  if (cards.isEmpty()) return;
  QString title = ToQt(CollectableCardData::TIER_NAMES[tier]);
  title.front() = title.front().toUpper();
  tiers.append(QVariantMap{{"title", title}, {"cards", cards}});
}

QVariantList CollectablesPopup::Samples() {
  return {PictureOf({Suit::CLUB, JACK}, Tier::bronze), PictureOf({Suit::DIAMOND, QUEEN}, Tier::gold),
          PictureOf({Suit::SPADE, KING}, Tier::ruby)};
}

}  // namespace baize
