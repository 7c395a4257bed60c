/*
 * Checks a pile from its cards to its saved text and its pictures, along with the random numbers
 * that shuffle a deck. The picture tests build a pile of hearts, lay it out and compare the
 * corners or sprites it hands over. The generator's seed and the card options are static, so a
 * test sets the ones it depends on before it draws.
 */
#include "engine/pile.h"

#include "engine/deck.h"
#include "engine/game_state.h"
#include "support/headless_test.h"

namespace baize {
namespace {

using PileTest = HeadlessTest;
using testing::ElementsAre;

std::vector<PlacedImage> Pictures(Pile& pile) {
  std::vector<PlacedImage> pictures;
  pile.UpdateCardImages();
  pile.AppendPictures(pictures);
  return pictures;
}

// The face-down cards go in first and so lie at the bottom. Ranks run up from the ace and start
// again after the king, which lets a pile hold 52 cards.
Pile MakePile(Spread spread, int down, int up) {
  Pile pile;
  pile.SetSpray(Slot::OUTLINE, spread);
  for (int i = 0; i < down + up; ++i) pile.Add({Suit::HEART, WrapRank(i + 1), i < down});
  return pile;
}

TEST_F(PileTest, TheGeneratorDrawsItsKnownNumbers) {
  GameState::randSeed = 0;
  // A bound of zero or less gives 0 and must leave the seed alone: the single step from 0 made by
  // NextInt(1) ends at 11.
  EXPECT_EQ(GameState::NextInt(0) + GameState::NextInt(-5), 0);
  EXPECT_EQ(GameState::NextInt(1), 0);
  EXPECT_EQ(GameState::randSeed, 11U);
  // The next state is 11 * 25214903917 + 11 = 277363943098, and dropping its lowest 17 bits leaves
  // 2116118.
  EXPECT_EQ(GameState::NextBits(31), 2116118);
  EXPECT_EQ(GameState::randSeed, 277363943098U);
}

// The order was worked out apart from this code. If it changes, every seed means another game.
TEST_F(PileTest, ASeedFixesTheShuffle) {
  GameState::randSeed = 12345;
  EXPECT_EQ(MakeDeck(QUEEN, 14).Pack(), "c=BBBEBBCMBEMBDNBBNBCNBCBBBMBDMBENBDBB");
}

// A card is three signs: suit, rank and side. An unknown suit or rank drops the card, an unknown
// side reads as face up (BBZ becomes BBA), and a cut-off card such as DK is ignored. The old cards
// and points must go too, or the 9 would come back as a p= part.
TEST_F(PileTest, TheSaveFormSkipsWhatItCannotRead) {
  for (const auto& [text, read] : {std::pair{"c=BBBDKA;m=2;dc=2;p=-4", "c=BBBDKA;m=2;dc=2;p=-4"},
                                   {"c=BBZDK;x=1;m=two;dc", "c=BBA"},
                                   {"c=ZBAB~A\xff\xff\xff"
                                    "ENB;p=99999999999",
                                    "c=ENB"},
                                   {"", "c="}}) {
    Pile pile = MakePile(SQUARED, 1, 1);
    pile.points = 9;
    pile.Unpack(text);
    EXPECT_EQ(pile.Pack(), read);
  }
}

// South(1) has room for one full step of 32, so four cards share it: 32 / 3 puts them at 0, 10, 21
// and 32. Face-down cards need a step of just 10, unless the spread is an equal one. East and West
// fan the last three cards by 17.
TEST_F(PileTest, DrawsOnePictureForEachCardThatShows) {
  const struct {
    Pile pile;
    std::vector<Point> corners;
  } cases[] = {
      {MakePile(SQUARED, 0, 10), {{0, 9}, {3, 6}, {6, 3}, {9, 0}}},
      {MakePile(South(12), 2, 3), {{0, 0}, {0, 10}, {0, 20}, {0, 52}, {0, 84}}},
      {MakePile(SouthEqual(12), 2, 1), {{0, 0}, {0, 32}, {0, 64}}},
      {MakePile(South(1), 0, 4), {{0, 0}, {0, 10}, {0, 21}, {0, 32}}},
      {MakePile(East(2), 0, 6), {{0, 0}, {3, 0}, {17, 0}, {34, 0}}},
      {MakePile(East(2), 0, 2), {{0, 0}, {17, 0}}},
      {MakePile(West(2), 0, 6), {{34, 0}, {31, 0}, {17, 0}, {0, 0}}},
      {MakePile(ONE_SPOT, 51, 1), {{0, 0}}},
  };
  // The pile is copied out of the const table because laying it out changes it.
  for (auto [pile, corners] : cases) {
    std::vector<Point> drawn;
    for (const PlacedImage& picture : Pictures(pile)) drawn.push_back(picture.corner);
    EXPECT_EQ(drawn, corners) << pile.Pack();
  }
}

TEST_F(PileTest, StoredNumbersNeverNameAPictureThatIsNotThere) {
  using enum Sprite::Set;
  GameOptions::cardBackNum = 25;
  GameOptions::cardValueNum = -3;
  GameOptions::cardSuitNum = 7;
  Pile pile = MakePile(South(2), 0, 0);
  EXPECT_EQ(Pictures(pile).at(0).picture.image, (Sprite{SLOT, 5}));
  // Numbers beyond the end fall back to the last picture, as 25 does to back 19 and 99 to mark 5,
  // and -3 becomes 0. The mark lies on the top card's corner.
  pile.Unpack("c=BBBDKA;m=99");
  EXPECT_THAT(Pictures(pile), ElementsAre(PlacedImage{{{BACK, 19}}, {0, 0}},
                                          PlacedImage{{{FACE}, {SUIT, 2, 2}, {VALUE, 22, 0}}, {0, 10}},
                                          PlacedImage{{{MARK, 5}}, {0, 10}}));
}

}  // namespace
}  // namespace baize
