/*
 * Opens the message box with different texts and buttons and checks what it shows, runs and leaves
 * behind. Open hands back the app's one box, so a later call fills the same object again, and
 * nothing of the message before may remain. Settle lets the slide end before places are measured.
 */
#include "support/scene_test.h"

namespace baize {
namespace {

class MessageBoxTest : public SceneTest {
 protected:
  MessageBoxTest() { Start(); }

  MessageBoxController& Open(std::string_view text) { return app->OpenMsgBoxPanel(Panel::SLIDE_TIME, text); }
};

TEST_F(MessageBoxTest, RunsTheChosenActionOnceAndReturnsToItsRestingState) {
  int bought = 0;
  MessageBoxController& box = Open("Buy?");
  box.SetIcon("icons/gem");
  box.AddButton("Yes", [&] { ++bought; });
  box.AddButton("Fail", [] { throw std::runtime_error("no"); });
  // Two actions are all the box takes besides its close button: this third one is dropped, and
  // button3 is the "No".
  box.AddButton("Ignored", [] {});
  box.SetClose("No");
  Settle();
  EXPECT_EQ(TextOf("button2"), "Fail");
  EXPECT_EQ(TextOf("button3"), "No");

  const QPointF yes = AreaOf("Yes").center();
  Click(yes);
  Click(yes);
  Settle();
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(box.IsShown());

  Open("Done").SetClose("Fine", [] { throw std::runtime_error("no"); });
  Settle();
  EXPECT_FALSE(Shows("button1") || Shows("button3"));
  // The action throws, and the box must close all the same.
  Click("Fine");
  EXPECT_FALSE(box.IsShown());
}

// Popups grow with the window as the settings do, and are as they were in a window of 1280x800 or less.
TEST_F(MessageBoxTest, PopupsGrowWithTheWindowAsTheSettingsDo) {
  // The zoom is the smaller of the long side over 1280 and the short side over 800, kept between 1
  // and 2. 1920x1080 gives min(1.5, 1.35) = 1.35, and 4000x2500 gives 3.125, cut to 2.
  const struct {
    QSize size;
    double zoom;
  } windows[] = {{PHONE, 1},           {{640, 360}, 1},   {WIDE, 1},         {UPRIGHT, 1},
                 {{1920, 1080}, 1.35}, {{2560, 1600}, 2}, {{1600, 2560}, 2}, {{4000, 2500}, 2}};
  for (const auto& [size, zoom] : windows) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    Resize(size);
    Open("Clear?").AddButton("Clear", [] {});
    Settle();
    EXPECT_EQ(Item("message").property("font").value<QFont>().pixelSize(), std::round(16 * zoom));
    EXPECT_GE(AreaOf("Clear").height(), std::round(48 * zoom));
    // The box is at most its width of a 1280x800 window, grown, and stays inside the window.
    const QRectF message = AreaOf("message");
    // 460 is the width of the box and 20 its margin on either side; the 1 allows for rounding.
    EXPECT_LE(message.width(), (460 - 2 * 20) * zoom + 1);
    EXPECT_TRUE(QRectF(QPointF(), QSizeF(size)).contains(message.united(AreaOf("Clear"))));
    app->ClosePopups();
    Settle();

    app->OpenLangPanel();
    Settle();
    EXPECT_EQ(AreaOf("langPanel/close").width(), std::round(44 * zoom));
    EXPECT_GE(AreaOf("langPanel/close").width(), 44);
    app->ClosePopups();
    Settle();
  }
}

TEST_F(MessageBoxTest, StaysOpenForAMessageThatFollowsAnother) {
  Open("First").AddButton("Next", [&] { Open("Second"); });
  Settle();
  Click("Next");
  EXPECT_EQ(TextOf("message"), "Second");
  EXPECT_FALSE(Shows("button1"));

  Key(Qt::Key_Escape);
  // The box is still sliding out when the third message opens it, and it must come all the way
  // back.
  Advance(Millis{100});
  Open("Third");
  Settle();
  EXPECT_EQ(TextOf("message"), "Third");
  EXPECT_GT(AreaOf("message").top(), 0);
}

TEST_F(MessageBoxTest, ScrollsALongTextByWheelAndDrag) {
  Open("Top" + std::string(60, '\n') + "Bottom");
  Settle();
  const double top = AreaOf("message").top();
  // The text ends above button2, so this distance is the height it is given, held to the maximum
  // however many lines it has.
  EXPECT_NEAR(AreaOf("button2").top() - top, MessageBoxController::MSG_BOX_MAX_HEIGHT, 30);

  const QPointF middle(UPRIGHT.width() / 2.0, UPRIGHT.height() / 2.0);
  Wheel(middle, 1);
  const double wheeled = AreaOf("message").top();
  EXPECT_LT(wheeled, top - 50);
  Drag(middle, middle - QPointF(0, 120));
  EXPECT_LT(AreaOf("message").top(), wheeled - 50);
}

TEST_F(MessageBoxTest, KnowsItsOwnTagsAndNoOthers) {
  // Colour and link tags are rewritten and the line break becomes a br, while the img tag is
  // escaped and shown as plain text.
  Open("<color='#ffff66'><b>A</b></color>\n<img src=x><link=\"https://a.example\">B</link>");
  EXPECT_EQ(TextOf("message"),
            R"(<font color="#ffff66"><b>A</b></font><br>&lt;img src=x&gt;<a href="https://a.example">B</a>)");
}

}  // namespace
}  // namespace baize
