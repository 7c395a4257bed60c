/*
 * Checks the privacy text as it is put together from marked items, and then as the player scrolls
 * and taps it in the settings.
 */
#include "app/panels/privacy_controller.h"
#include "build_settings.h"
#include "support/scene_test.h"

namespace baize {
namespace {

using PrivacyTest = SceneTest;

// A blank line parts neighbouring items, except two bullets in a row: C and D are one line break
// apart, B and C two.
TEST_F(PrivacyTest, OnlyTheBulletsOfOneListStandOnConsecutiveLines) {
  using enum PrivacyController::Mark;
  // A key without a text stands for itself.
  const PrivacyController::DescId items[] = {{BOLD, "A"}, {PLAIN, "B"}, {BULLET, "C"}, {BULLET, "D"}, {LINK, "E"}};
  EXPECT_EQ(PrivacyController::GetDescText(items), "<b>A</b>\n\nB\n\n• C\n• D\n\n<color=#3399FF><link=\"" +
                                                       std::string(build_settings::PRIVACY_PAGE) +
                                                       "\">E</link></color>\n");
}

TEST_F(PrivacyTest, TheLastLineOpensThePolicyPage) {
  Start();
  app->OpenSettingsPanel();
  Settle();
  Click("tab_general");
  Click("Privacy");
  EXPECT_FALSE(Shows("Change my choice"));
  const QPointF firstLine = AreaOf("message").topLeft() + QPointF(20, 10);
  Click(firstLine);
  EXPECT_THAT(headless.device.openedUrls, testing::IsEmpty());

  // The link stands in the last line, so the text is scrolled to its end before the tap 12 pixels
  // above the bottom edge.
  Wheel(firstLine, 50);
  Click(AreaOf("message").bottomLeft() + QPointF(20, -12));
  EXPECT_THAT(headless.device.openedUrls, testing::ElementsAre(build_settings::PRIVACY_PAGE));
  Click("button2");
  EXPECT_FALSE(app->msgBoxPanel.IsShown());
}

}  // namespace
}  // namespace baize
