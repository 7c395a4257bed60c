#include "core/game_options.h"
#include "core/lang_utils.h"
#include "engine/game_factory.h"
#include "support/scene_test.h"

namespace baize {
namespace {

using testing::ElementsAre;

class RulesTest : public SceneTest {
 protected:
  // Of the items on the screen with one of these names, in their order.
  std::vector<QQuickItem*> All(const QStringList& names, const QString& sibling) const {
    std::vector<QQuickItem*> items;
    std::ranges::copy_if(Item(sibling).parentItem()->childItems(), std::back_inserter(items),
                         [&](const QQuickItem* item) { return names.contains(item->objectName()); });
    return items;
  }

  std::vector<std::string> ReadRules() {
    Click("Rules");
    std::vector<std::string> lines;
    for (const QQuickItem* item : All({"heading", "paragraph"}, "diagram")) {
      lines.push_back((item->objectName() + ": " + item->property("text").toString()).toStdString());
    }
    Click("rulesPanel/close");
    return lines;
  }
};

TEST_F(RulesTest, TheTextIsPutTogetherFromTheGamesKeys) {
  Start(PHONE, "Klondike");
  EXPECT_THAT(ReadRules(),
              testing::IsSupersetOf({"heading: Goal", "paragraph: Move all the cards to the foundations."}));

  // A key without a text stands for itself.
  static constexpr std::array<HelpKey, 4> KEYS{"++Alone", "== Sides ", "Stock {NS}, not {OS}.", "++  Still {NS}. "};
  Game().gameHelpText = KEYS;
  EXPECT_THAT(ReadRules(),
              ElementsAre("paragraph: ++Alone", "heading: Sides", "paragraph: Stock left, not right. Still left."));
  GameOptions::stockRight = true;
  EXPECT_EQ(ReadRules().back(), "paragraph: Stock right, not left. Still right.");
  // Japanese sentences follow one another without a blank.
  static constexpr std::array<HelpKey, 3> JAPANESE{"山札をタップします。", "++ 捨て札へ。", "++Then"};
  Game().gameHelpText = JAPANESE;
  EXPECT_THAT(ReadRules(), ElementsAre("paragraph: 山札をタップします。捨て札へ。Then"));
  Game().gameHelpText = {};
  EXPECT_THAT(ReadRules(), ElementsAre());
}

// The sentences that the board decides come from a deal of the rules screen's own, which leaves the game in play alone.
TEST_F(RulesTest, TheBoardsSentencesLeaveTheGameInPlayAsItWas) {
  Start(PHONE, "Spider4");
  const auto position = [this] {
    std::vector<std::string> piles{GameState::gameName, std::to_string(GameState::currSeq)};
    for (const Pile& pile : Game().Stacks()) piles.push_back(pile.Pack());
    return piles;
  };
  const std::vector<std::string> before = position();
  EXPECT_THAT(ReadRules(), testing::Contains("paragraph: Tap the stock to deal one card onto each pile, while cards "
                                             "last. There is no redeal."));
  EXPECT_EQ(position(), before);
}

TEST_F(RulesTest, TheDiagramShowsSlotsAndLabelsAtThreeQuartersOfTheWidth) {
  // An unknown game has an empty board to build on.
  Start(UPRIGHT);
  app->StartPlay("");
  Settle();
  const RuleSettings rules;
  Game().AddStack({10, 6}, Slot::REDEAL, ONE_SPOT, rules);
  Game().AddStack({110, 6}, Slot::ABSENT, ONE_SPOT, rules);
  Game().AddStack({210, 6}, RankSlot(KING), ONE_SPOT, rules);
  Game().AddStack({328, 6}, Slot::BLANK, ONE_SPOT, rules);
  // Below the first, where no picture is drawn.
  Game().AddStack({10, 112}, Slot::BLANK, ONE_SPOT, rules);
  Game().AddScoreItem({135, 248});
  Game().AddHelpLabel(help_lbl_stock, 0, 2);
  Game().AddHelpLabel(help_lbl_lives, 5, 5);
  Game().AddHelpLabel(help_lbl_cells, 5, 6);
  Game().AddHelpLabel(help_lbl_reserve, 0, 4);
  app->OpenRulesPanel();
  Settle();

  const auto slot = [](Slot picture, Point corner) { return PlacedImage{CardImageController::Of(picture), corner}; };
  EXPECT_THAT(
      Item("gameBoard").property("picture").value<BoardPicture>().images,
      ElementsAre(slot(Slot::STOCK_DIAGRAM, {10, 6}), slot(Slot::OUTLINE, {110, 6}), slot(RankSlot(KING), {210, 6})));
  // 405 units are three quarters of the window, so a unit is a pixel.
  const QRectF board = AreaOf("gameBoard");
  EXPECT_EQ(board.size(), QSizeF(405, 311));
  // Across the middle of what they name: on the lower edge of a row, where two stacked slots meet, and on a score
  // label as it is.
  EXPECT_LE((AreaOf("diagram/Stock").center() - board.topLeft() - QPointF(145.5, 102)).manhattanLength(), 2);
  EXPECT_LE((AreaOf("diagram/Reserve").center() - board.topLeft() - QPointF(45.5, 107)).manhattanLength(), 2);
  EXPECT_LE((AreaOf("diagram/Lives").center() - board.topLeft() - QPointF(135.5, 248)).manhattanLength(), 2);
  EXPECT_FALSE(Shows("diagram/Cells"));
}

TEST_F(RulesTest, TheDiagramShowsTheCardsThatPlayBeginsWith) {
  // The faces among the diagram's pictures, by the pile's place.
  const auto dealtCards = [this](const std::string& key) {
    app->gameController.StartGame(key);
    app->OpenRulesPanel(0);
    Advance(FrameLoop::FRAME_TIME);
    std::vector<PlacedImage> faces;
    std::ranges::copy_if(Item("gameBoard").property("picture").value<BoardPicture>().images, std::back_inserter(faces),
                         [](const PlacedImage& image) { return image.picture.image.set == Sprite::Set::FACE; });
    Click("rulesPanel/close");
    Settle();
    return faces;
  };
  const auto face = [this](Card card, int pile) {
    const Pile& place = Game().Stack(pile);
    return PlacedImage{CardImageController::Of(card), place.position + place.GetSpread().BaseOffset()};
  };
  Start(PHONE);
  // Every deal: the hub's King, and an Ace on each foundation.
  std::vector<PlacedImage> faces = dealtCards("Windmill");
  EXPECT_THAT(faces, ElementsAre(face({Suit::HEART, KING}, 0)));
  EXPECT_EQ(dealtCards("Castle").size(), 4);
  // This deal: the one space of the grid that begins with a card, and the base card of the foundations.
  faces = dealtCards("Crossword");
  EXPECT_THAT(faces, ElementsAre(face(Game().Stack(24).BottomCard(), 24)));
  faces = dealtCards("Canfield");
  EXPECT_THAT(faces, ElementsAre(face(Game().Stack(0).BottomCard(), 0)));
  // No card lies face up alone on the same pile of every deal, and no face-down card shows.
  EXPECT_THAT(dealtCards("Klondike"), ElementsAre());
  EXPECT_THAT(dealtCards("Clock"), ElementsAre());
}

TEST_F(RulesTest, EveryGamesLabelsAreWholeAndApartOnAPhone) {
  Start(PHONE);
  // Its words are among the longest.
  LangUtils::SetLocale("de");
  for (const std::string& key : GameFactory::GetAllGames()) {
    SCOPED_TRACE(key);
    app->gameController.StartGame(key);
    app->OpenRulesPanel(0);
    Advance(FrameLoop::FRAME_TIME);
    const QRectF plate({}, Item("diagram").size());
    std::vector<QRectF> labels;
    for (const QQuickItem* item : All({"gameLabel"}, "gameBoard")) {
      const QRectF label(item->position(), item->size());
      EXPECT_TRUE(plate.contains(label));
      EXPECT_TRUE(std::ranges::none_of(labels, [&](const QRectF& other) { return other.intersects(label); }));
      labels.push_back(label);
    }
    EXPECT_EQ(labels.size(), Game().helpLabels.size());
  }
}

// A label may lie on the outer quarter of a slot that it names, and on nothing else: no other slot, no other label.
TEST_F(RulesTest, NoLabelHidesWhatItNamesAtAnySize) {
  // The language with the longest words, and one with short ones, for labels of other widths.
  Start(PHONE);
  for (const char* language : {"de", "en"}) {
    LangUtils::SetLocale(language);
    for (const QSize size : {PHONE, WIDE}) {
      Resize(size);
      for (const std::string& key : GameFactory::GetAllGames()) {
        SCOPED_TRACE(testing::Message() << key << " in " << language << " at " << size.width());
        app->gameController.StartGame(key);
        app->OpenRulesPanel(0);
        Advance(FrameLoop::FRAME_TIME);
        // The diagram's pixels per board unit, and where its board stands on the plate.
        const QRectF board(Item("gameBoard").position(), Item("gameBoard").size());
        const double scale = board.width() / Item("diagram").property("gameSize").toSizeF().width();
        const auto onPlate = [&](const QVariant& box) {
          return QRectF(board.topLeft() + box.toRectF().topLeft() * scale, box.toRectF().size() * scale);
        };
        const QVariantList named = app->rulesPanel.property("labels").toList();
        const QVariantList drawn = app->rulesPanel.property("slotBoxes").toList();
        const std::vector<QQuickItem*> labels = All({"gameLabel"}, "gameBoard");
        ASSERT_EQ(labels.size(), named.size());
        const QRectF plate({}, Item("diagram").size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
          const QRectF label(labels[i]->position(), labels[i]->size());
          EXPECT_TRUE(plate.contains(label)) << "label " << i << " leaves the plate";
          const QVariantList mine = named[i].toMap()["named"].toList();
          for (const QVariant& box : drawn) {
            const QRectF slot = onPlate(box);
            const QRectF covered = label & slot;
            // The outer quarter of a slot that it names may carry the label; any other slot, nothing.
            const double allowed = mine.contains(box) ? slot.height() / 4 + 0.5 : 0;
            EXPECT_TRUE(covered.isEmpty() || covered.height() <= allowed || covered.width() <= 0)
                << "label " << i << " covers " << covered.width() << "x" << covered.height() << " of a slot at "
                << box.toRectF().x() << "," << box.toRectF().y() << (mine.contains(box) ? " that it names" : "");
          }
          for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(label.intersects(QRectF(labels[j]->position(), labels[j]->size())))
                << "labels " << j << " and " << i << " overlap";
          }
        }
        app->ClosePopups();
      }
    }
  }
}

}  // namespace
}  // namespace baize
