/*
 * Renders cards into images and compares their raw bytes. One test gathers records of faces,
 * backs, tiers, slots and marks and expects as many different pictures as there are different
 * records. The other paints each card back whole and again in layers, and expects nearly equal
 * bytes.
 */
#include "ui/pictures/card_art.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "core/game_options.h"
#include "support/scene_test.h"
#include "ui/pictures/art.h"

namespace baize {
namespace {

using CardArtTest = SceneTest;

// A missing file is a warning, and so fails too.
TEST_F(CardArtTest, EveryRecordHasAPictureOfItsOwn) {
  constexpr int TIER_COUNT = 12;
  // A set folds records that come up more than once, so the count at the end is of different
  // records.
  std::set<CardImageController> records;
  for (int style = 0; style < GameOptions::CARD_STYLE_COUNT; ++style) {
    // The style is global state and has to be set before Of makes the records that are meant to
    // show it.
    GameOptions::cardSuitNum = GameOptions::cardValueNum = style;
    for (const Suit suit : SUITS) {
      for (int rank = ACE; rank <= KING; ++rank) records.insert(CardImageController::Of(Card{suit, rank}));
    }
  }
  for (int back = 0; back < GameOptions::CARD_BACK_COUNT; ++back) records.insert({.image = {Sprite::Set::BACK, back}});
  for (int tier = 0; tier < TIER_COUNT; ++tier) records.insert(CardImageController::Of(Card{Suit::CLUB, ACE}, tier));
  for (int number = 0; number <= static_cast<int>(RankSlot(KING)); ++number) {
    records.insert(
        {CardImageController::Of(static_cast<Slot>(number)), CardImageController::Of(static_cast<Mark>(number))});
  }

  // Keyed by the bytes of the image: two records that draw alike share one entry and leave this
  // set smaller than records.
  std::set<std::string> pictures;
  for (const CardImageController& record : records) {
    const QImage image = CardArt::Render(BoardPicture::Of(record), {Card::WIDTH, Card::HEIGHT});
    pictures.emplace(image.constBits(), image.constBits() + image.sizeInBytes());
  }
  EXPECT_EQ(pictures.size(), records.size());
}

// Laid one over the other, the layers of a picture are the picture: only the rounding of the laying may tell.
TEST_F(CardArtTest, LayersMakeThePicture) {
  // The card stands 7 pixels in from each edge, as 7 + 160 + 7 = 174 and 7 + 217 + 7 = 231, so
  // paint that spills over its border is compared too.
  const QRectF card(7, 7, 160, 217);
  const auto drawn = [&](const std::function<void(QPainter&)>& paint) {
    QImage image = Art::Blank({174, 231});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return image;
  };
  for (int back = 0; back < GameOptions::CARD_BACK_COUNT; ++back) {
    const QString name = QString("cards/backs/%1").arg(back);
    const QImage whole = drawn([&](QPainter& painter) { Art::Paint(painter, name, card); });
    for (const int layers : {2, 3}) {
      const QImage laid = drawn([&](QPainter& painter) {
        for (int layer = 0; layer < layers; ++layer) {
          painter.drawImage(0, 0, drawn([&](QPainter& above) { Art::PaintLayer(above, name, card, layer, layers); }));
        }
      });
      // The largest gap over all colour and alpha bytes, so a single stray pixel is enough to
      // fail.
      int most = 0;
      for (qsizetype byte = 0; byte < whole.sizeInBytes(); ++byte) {
        most = std::max(most, std::abs(int{whole.constBits()[byte]} - int{laid.constBits()[byte]}));
      }
      EXPECT_LE(most, 2) << name.toStdString() << " in " << layers << " layers";
    }
  }
}

}  // namespace
}  // namespace baize
