#include "ui/pictures/card_art.h"

#include <QPainter>
#include <set>

#include "core/game_options.h"
#include "support/scene_test.h"

namespace baize {
namespace {

using CardArtTest = SceneTest;
constexpr int TIER_COUNT = 12;

// A missing file is a warning, and so fails too.
TEST_F(CardArtTest, EveryRecordHasAPictureOfItsOwn) {
  std::set<CardImageController> records;
  for (int style = 0; style < GameOptions::CARD_STYLE_COUNT; ++style) {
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

  std::set<std::string> pictures;
  for (const CardImageController& record : records) {
    const QImage image = CardArt::Render(BoardPicture::Of(record), {Card::WIDTH, Card::HEIGHT});
    pictures.emplace(image.constBits(), image.constBits() + image.sizeInBytes());
  }
  EXPECT_EQ(pictures.size(), records.size());
}

// Every face, in every style and tier, under plain faces and the other kinds of card, at sizes from a thumbnail's to
// a large window's: the board looks as it does with each image drawn on its own, and a face under a plain face gives
// its blank in place of its face.
TEST_F(CardArtTest, AFaceUnderAPlainFaceIsDrawnAsItsBlankWithTheSamePixels) {
  std::vector<CardImageController> under;
  for (int style = 0; style < GameOptions::CARD_STYLE_COUNT; ++style) {
    GameOptions::cardSuitNum = GameOptions::cardValueNum = style;
    for (const Suit suit : SUITS) {
      for (int rank = ACE; rank <= KING; ++rank) under.push_back(CardImageController::Of(Card{suit, rank}));
    }
  }
  for (int tier = 0; tier < TIER_COUNT; ++tier)
    under.push_back(CardImageController::Of(Card{Suit::HEART, QUEEN}, tier));
  const std::vector<CardImageController> over{
      under[12], CardImageController::Of(Card{Suit::CLUB, JACK}, 0), under[101], {.image = {Sprite::Set::BACK, 0}}};

  constexpr int COLUMNS = 14;
  constexpr Size PITCH{Card::WIDTH + 10, Card::HEIGHT + 10};
  const int rows = static_cast<int>((under.size() + COLUMNS - 1) / COLUMNS);
  BoardPicture board{.size = {COLUMNS * PITCH.width, static_cast<float>(rows) * PITCH.height}};
  for (size_t index = 0; index < under.size(); ++index) {
    const Point corner{static_cast<float>(index % COLUMNS) * PITCH.width,
                       static_cast<float>(index / COLUMNS) * PITCH.height};
    board.images.push_back({under[index], corner});
    board.images.push_back({over[(index + index / COLUMNS) % over.size()], corner});
  }
  for (const int cardWidth : {26, 31, 32, 33, 35, 38, 40, 48, 64, 100, 160}) {
    const QSize pixels = (QSizeF(board.size.width, board.size.height) * cardWidth / Card::WIDTH).toSize();
    const QRectF area({}, pixels);
    QImage apart(pixels, QImage::Format_ARGB32_Premultiplied);
    apart.fill(Qt::transparent);
    QPainter painter(&apart);
    std::vector<QString> keys;
    const auto walk = [&](const BoardPicture& picture, const CardArt::Visitor& visit) {
      CardArt::Walk(picture, area, CardArt::Height::LYING, visit);
    };
    for (const PlacedImage& placed : board.images) {
      walk({board.size, {placed}}, [&](const QString& key, QPoint corner, const std::function<QImage()>& draw) {
        painter.drawImage(corner, draw());
        const bool underPlainFace = cardWidth >= CardArt::FACES_COVERED_FROM && keys.size() % 2 == 0 &&
                                    ((keys.size() / 2) + (keys.size() / 2) / COLUMNS) % 2 == 0;
        keys.push_back(key);
        if (underPlainFace) {
          walk({board.size, {{{.image = placed.picture.image}, placed.corner}}},
               [&](const QString& blank, QPoint, const std::function<QImage()>&) { keys.back() = blank; });
        }
      });
    }
    painter.end();
    std::vector<QString> walked;
    walk(board, [&](const QString& key, QPoint, const std::function<QImage()>&) { walked.push_back(key); });

    EXPECT_TRUE(CardArt::Render(board, pixels) == apart) << cardWidth;
    EXPECT_EQ(walked, keys) << cardWidth;
  }
}

}  // namespace
}  // namespace baize
