#include <QFontMetricsF>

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

}  // namespace
}  // namespace baize
