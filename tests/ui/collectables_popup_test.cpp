/*
 * Stores a packed record of collected cards, opens the collection panel on it and reads back the
 * texts and card pictures in the scene. Open writes the record before it starts the app, so the
 * panel finds it in the storage.
 */
#include "core/packer.h"
#include "core/storage.h"
#include "support/scene_test.h"

namespace baize {
namespace {

class CollectablesPopupTest : public SceneTest {
 protected:
  void Open(const std::string& record) {
    Storage::SetString(CollectablesController::PP_COLLECTABLES, Packer::Pack(record));
    Start();
    app->OpenCollectablesPanel();
    Settle();
  }

  // Goes depth first through the children in their order, and the checks with ElementsAre rely on
  // that order.
  static void AddCardsUnder(const QQuickItem& item, std::vector<CardImageController>& cards) {
    if (item.objectName() == "collectedCard") {
      cards.push_back(item.property("picture").value<BoardPicture>().images.at(0).picture);
    }
    for (const QQuickItem* child : item.childItems()) AddCardsUnder(*child, cards);
  }

  std::vector<CardImageController> Cards() const {
    std::vector<CardImageController> cards;
    AddCardsUnder(Item("collectablesPanel"), cards);
    return cards;
  }
};

TEST_F(CollectablesPopupTest, SaysSoWhenThereIsNoCard) {
  Open("");
  EXPECT_TRUE(Shows("There are no cards in your collection."));
  EXPECT_FALSE(Shows("Bronze"));
  Click("collectablesPanel/close");
  EXPECT_FALSE(app->collectablesPanel.IsShown());
}

TEST_F(CollectablesPopupTest, ShowsEachCopyOnceInItsTiersFace) {
  // card0 is the ace of clubs and card51 the king of spades. Two bronze copies and a gold one give
  // the ace tiers 0, 0 and 2, and ruby is tier 11.
  Open("card0:bronze=2;gold=1\ncard51:ruby=1");
  // Closing and opening again must not add the same cards a second time.
  Back();
  app->OpenCollectablesPanel();
  Settle();
  const auto ace = [](int tier) { return CardImageController::Of({Suit::CLUB, ACE}, tier); };
  EXPECT_THAT(Cards(), testing::ElementsAre(ace(0), ace(0), ace(2), CardImageController::Of({Suit::SPADE, KING}, 11)));
  EXPECT_TRUE(Shows("Bronze") && Shows("Gold") && Shows("Ruby"));
  EXPECT_FALSE(Shows("Silver") || Shows("There are no cards in your collection."));
}

TEST_F(CollectablesPopupTest, AHugeCollectionMakesOnlyThePicturesInSight) {
  std::string record;
  for (int card = 0; card < PACK_SIZE; ++card) {
    record += "card" + std::to_string(card) + ":bronze=2147483647";
    // These tiers are written by number instead of by name; 1 is the one shown as Silver.
    for (int tier = 1; tier < std::ssize(CollectableCardData::TIER_NAMES); ++tier) {
      record += ';' + std::to_string(tier) + '=' + std::to_string(CollectablesPopup::MAX_COPIES);
    }
    record += '\n';
  }
  Open(record);
  EXPECT_TRUE(Shows("×2147483647"));
  EXPECT_LT(Cards().size(), 100);
  Wheel(AreaOf("tierAreas").center(), 6);
  EXPECT_TRUE(Shows("Silver"));
  EXPECT_LT(Cards().size(), 100);
}

}  // namespace
}  // namespace baize
