#include "ui/pictures/card_art.h"

#include <set>

#include "core/game_options.h"
#include "support/scene_test.h"

namespace baize {
namespace {

using CardArtTest = SceneTest;

// A missing file is a warning, and so fails too.
TEST_F(CardArtTest, EveryRecordHasAPictureOfItsOwn) {
  constexpr int TIER_COUNT = 12;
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

}  // namespace
}  // namespace baize
