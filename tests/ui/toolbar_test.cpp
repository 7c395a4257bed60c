#include <QFontMetricsF>
#include <QGuiApplication>

#include "core/lang_utils.h"
#include "support/scene_test.h"

namespace baize {
namespace {

class ToolbarTest : public SceneTest {
 protected:
  // The labels of a toolbar, those of buttons that show only now and then among them.
  static std::vector<const QQuickItem*> LabelsIn(const QQuickItem& item) {
    std::vector<const QQuickItem*> labels;
    for (const QQuickItem* child : item.childItems()) {
      if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty()) labels.push_back(child);
      std::ranges::copy(LabelsIn(*child), std::back_inserter(labels));
    }
    return labels;
  }

  // The icons of a toolbar's buttons.
  static std::vector<const QQuickItem*> IconsIn(const QQuickItem& item) {
    std::vector<const QQuickItem*> icons;
    for (const QQuickItem* child : item.childItems()) {
      if (!child->property("icon").toString().isEmpty() && child->property("size").isValid()) icons.push_back(child);
      std::ranges::copy(IconsIn(*child), std::back_inserter(icons));
    }
    return icons;
  }

  // A bar's thickness across its edge, and the size of its labels and icons, grown by the window's zoom.
  void ExpectGrown(const QString& toolbar, int labelCount, int thickness, double zoom) {
    const QQuickItem& bar = Item(toolbar);
    EXPECT_EQ(bar.property("vertical").toBool() ? bar.width() : bar.height(), std::round(thickness * zoom));
    const std::vector<const QQuickItem*> labels = LabelsIn(bar);
    ASSERT_EQ(std::ssize(labels), labelCount);
    for (const QQuickItem* label : labels) {
      EXPECT_EQ(label->property("font").value<QFont>().pixelSize(), std::floor(13 * zoom))
          << label->property("text").toString().toStdString();
    }
    const std::vector<const QQuickItem*> icons = IconsIn(bar);
    ASSERT_EQ(std::ssize(icons), labelCount);
    for (const QQuickItem* icon : icons) EXPECT_EQ(icon->width(), std::round(26 * zoom));
  }

  // In every language: each label whole, and all of the bar's at one size that can be read.
  void ExpectLegible(const QString& toolbar, int labelCount) {
    constexpr int LEAST_SIZE = 11;
    for (const std::string_view language : LangUtils::langIds) {
      LangUtils::SetChosenLang(language);
      emit app->languageChanged();
      Settle();
      const std::vector<const QQuickItem*> labels = LabelsIn(Item(toolbar));
      ASSERT_EQ(std::ssize(labels), labelCount) << language;
      std::set<int> sizes;
      for (const QQuickItem* label : labels) {
        const QString text = label->property("text").toString();
        EXPECT_FALSE(label->property("truncated").toBool()) << language << " " << text.toStdString();
        const QFont font = label->property("font").value<QFont>();
        // A label that is squeezed to fit keeps its font's size, but its words would not fit at that size.
        for (const QString& word : text.split(' ')) {
          EXPECT_LE(QFontMetricsF(font).horizontalAdvance(word), label->width())
              << language << " " << text.toStdString();
        }
        sizes.insert(font.pixelSize());
      }
      EXPECT_EQ(sizes.size(), 1) << language;
      EXPECT_GE(*sizes.begin(), LEAST_SIZE) << language;
    }
  }
};

TEST_F(ToolbarTest, EveryLabelIsWholeAndLegibleInEveryLanguageUpright) {
  Start(PHONE);
  ExpectLegible("mainToolbar", 5);
  Click("Klondik1");
  // Menu, undo and rules, and the buttons that come and go between them.
  ExpectLegible("gameToolbar", 8);
}

TEST_F(ToolbarTest, EveryLabelIsWholeAndLegibleInEveryLanguageWide) {
  Start(WIDE);
  ExpectLegible("mainToolbar", 5);
  Click("Klondik1");
  ExpectLegible("gameToolbar", 8);
}

// Where the bars have grown, their labels fit their grown cells as well.
TEST_F(ToolbarTest, EveryLabelIsWholeInEveryLanguageInALargeWindow) {
  for (const QSize size : {QSize(2560, 1600), QSize(1600, 2560)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    Start(size);
    ExpectLegible("mainToolbar", 5);
    Click("Klondik1");
    ExpectLegible("gameToolbar", 8);
    Quit();
  }
}

// Their chrome grows with the window as a board does, by the measure that the settings take, and is as it was up to
// 1280x800; the play screen's board takes the room that its bar leaves.
TEST_F(ToolbarTest, TheBarsAndTheListsTypeGrowWithTheWindow) {
  const struct {
    QSize size;
    double zoom;
  } windows[] = {{UPRIGHT, 1},         {{640, 360}, 1},   {WIDE, 1},        {{800, 1280}, 1},
                 {{1920, 1080}, 1.35}, {{2560, 1600}, 2}, {{1600, 2560}, 2}};
  const auto fontOf = [this](const QString& path) { return Item(path).property("font").value<QFont>().pixelSize(); };
  Start();
  for (const auto& [size, zoom] : windows) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    Resize(size);
    Settle();
    ExpectGrown("mainToolbar", 5, size.width() > size.height() ? 96 : 64, zoom);
    const bool roomy = std::min(size.width(), size.height()) >= 600;
    EXPECT_EQ(fontOf(QGuiApplication::applicationDisplayName()), std::round((roomy ? 30 : 22) * zoom));
    EXPECT_EQ(fontOf(QString::fromStdString(LangUtils::GetString("top_games"))), std::round(18 * zoom));
    EXPECT_EQ(Item("filter").height(), std::round(44 * zoom));
  }
  Click("Klondik1");
  for (const auto& [size, zoom] : windows) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    Resize(size);
    Settle();
    const bool wide = size.width() > size.height();
    ExpectGrown("gameToolbar", 8, wide ? 84 : 64, zoom);
    const QRectF bar = AreaOf("gameToolbar");
    const QRectF area = AreaOf("gameArea");
    if (wide)
      EXPECT_EQ(area.left(), bar.right() + std::round(10 * zoom));
    else
      EXPECT_EQ(area.bottom(), bar.top());
  }
}

}  // namespace
}  // namespace baize
