/*
 * Runs the celebrations on a simulated clock, screen and audio player. Some tests let the
 * controller tick by itself and look at its pictures, its tune and its callback. Others copy a
 * single item out of a started group, strip its delay and jitter, and tick the copy by hand, which
 * makes the motion exact to the number. A group has to be started before its items can be read,
 * and the view size has to be set before that start.
 */
#include "engine/celebration/reward_controller.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "support/headless_test.h"

namespace baize {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using Counts = std::map<std::string_view, int>;

constexpr Size AREA{800, 600};

class RewardControllerTest : public HeadlessTest {
 protected:
  RewardControllerTest() { reward.SetArea(AREA.width, AREA.height); }

  // The group is a field and the variant an argument, so the field must be set before StartReward
  // reads it.
  void Start(int group, int variant = 0) {
    reward.rewardGrp = group;
    reward.StartReward(variant);
  }

  Counts ItemsBySet() const {
    Counts counts;
    for (const RewardItem& item : reward.Items()) ++counts[item.sprites.name];
    return counts;
  }

  // A copy of one of the celebration's items that spawns at its first tick and has no jitter.
  RewardItem Steady(size_t index) const {
    RewardItem item = reward.Items().at(index);
    item.style.spawnDelay = 0;
    item.style.jitter = 0;
    return item;
  }

  // The first item, one short frame after it was at `pos` with `vel`.
  RewardItem After(Point pos, Point vel, int cycle = 0) const {
    RewardItem item = Steady(0);
    item.active = true;
    item.pos = pos;
    item.vel = vel;
    item.OnTick(AREA, cycle, 0.016F);
    return item;
  }

  RewardController reward;
};

TEST_F(RewardControllerTest, EachGroupHasItsCastAndTune) {
  // The row's index is the group number. The first and last rows lie outside the known groups and
  // must start nothing. As no group is stopped in between, a row without a tune also shows that
  // the next start silences the one before: the eggs follow the harp.
  const struct {
    Counts cast;
    std::string tune;
  } groups[] = {
      {},
      {{{"smiley", 16}}},
      {{{"blossom", 40}}},
      {{{"ball", 4}}},
      {{{"leaf", 30}}},
      {{{"snow", 40}}},
      {{{"firework", 6}}},
      {{{"pudding", 4}, {"cane", 12}, {"santa", 2}}, "sounds/jingle.wav"},
      {{{"love", 12}, {"teddy", 4}}, "sounds/harp.wav"},
      {{{"egg", 6}, {"sweet", 12}, {"bunny", 4}}},
      {{{"ghost", 4}, {"pumpkin", 4}, {"witch", 2}}, "sounds/spooky.wav"},
      {{{"clover", 10}, {"coin", 12}}, "sounds/irish.wav"},
      {},
  };
  for (int group = 0; const auto& [cast, tune] : groups) {
    SCOPED_TRACE(group);
    Start(group++);
    EXPECT_EQ(ItemsBySet(), cast);
    EXPECT_EQ(headless.audio.background, tune);
    EXPECT_EQ(reward.IsRunning(), !cast.empty());
  }
}

// The comparison works both ways: a picture without a file fails, and so does a file that no
// celebration shows.
TEST_F(RewardControllerTest, EveryPictureIsShownStaysNearTheAreaAndHasAFile) {
  std::set<std::string> shown;
  int strays = 0;
  reward.onChanged = [&] {
    for (const RewardPicture& picture : reward.Pictures()) {
      shown.insert(picture.asset);
      // The margin is 400 on every side, which leaves room for items that start or leave outside
      // the view.
      strays += !Rect{{-400, -400}, {AREA.width + 800, AREA.height + 800}}.Contains(picture.pos);
    }
  };
  for (int group = RewardController::SUITS; group <= RewardController::ST_PATRICK; ++group) {
    // Variant 2 mixes suits with smileys, so one run of the first group shows both sets. The 90
    // seconds give the items time to come round with their different pictures.
    Start(group, 2);
    headless.Advance(90s);
  }
  std::set<std::string> files;
  for (const auto& file : std::filesystem::directory_iterator(headless.device.assetFolder / "celebration")) {
    files.insert("celebration/" + file.path().stem().string());
  }
  EXPECT_EQ(shown, files);
  EXPECT_EQ(strays, 0);
}

// Halving the variant picks the mix, and an odd one adds gravity and lifts the speed limit.
// Variant 3 therefore has 12 suits and 4 smileys that fall. A negative variant counts as the first
// mix.
TEST_F(RewardControllerTest, TheVariantSetsTheMixAndTheFall) {
  const Counts mixes[] = {{{"smiley", 16}}, {{"suit", 12}, {"smiley", 4}}, {{"suit", 16}}, {{"suit", 16}}};
  for (int variant = 0; variant < RewardController::NUM_VARIANTS; ++variant) {
    SCOPED_TRACE(variant);
    Start(RewardController::SUITS, variant);
    EXPECT_EQ(ItemsBySet(), mixes[variant / 2]);
    EXPECT_EQ(Steady(0).style.accel.y, variant % 2 == 1 ? 125 : 0);
    EXPECT_EQ(Steady(0).style.limitSpeed, variant % 2 == 0);
  }
  Start(RewardController::SUITS, -1'000'000);
  EXPECT_EQ(ItemsBySet(), mixes[0]);
}

TEST_F(RewardControllerTest, ASmallViewShrinksThePicturesAndDrawsItsOwnVariant) {
  Start(RewardController::BEACH_BALLS);
  EXPECT_EQ(Steady(0).style.size, (Size{120, 120}));
  // Sizes are fixed when a group starts, so the balls must be started again to shrink from 120 to
  // 72.
  reward.SetSmallView(true);
  Start(RewardController::BEACH_BALLS);
  EXPECT_FLOAT_EQ(Steady(0).style.size.width, 72);
  EXPECT_EQ(Steady(0).style.targetSpeed, 88);

  std::set<Counts> mixes;
  // In a small view the variant passed in does not decide the mix. Two of the four mixes are
  // alike, so three different ones are as many as there can be.
  for (int start = 0; start < 100; ++start) {
    Start(RewardController::SUITS);
    mixes.insert(ItemsBySet());
  }
  EXPECT_EQ(mixes.size(), 3U);
}

// A suit that is too fast loses a tenth of its speed in a frame, 300 to 270, and one that is too
// slow gains a quarter, 100 to 125. At 150 the speed stays, so the corner cases show the bounce
// alone.
TEST_F(RewardControllerTest, FloatingSuitsKeepTheirSpeedAndBounceOffEveryEdge) {
  Start(RewardController::SUITS, 4);
  EXPECT_EQ(After({300, 300}, {300, 0}).vel, (Point{270, 0}));
  EXPECT_EQ(After({300, 300}, {0, -100}).vel, (Point{0, -125}));
  EXPECT_EQ(After({0, 0}, {-150, -150}).vel, (Point{150, 150}));
  EXPECT_EQ(After({740, 540}, {150, 150}).vel, (Point{-150, -150}));
}

TEST_F(RewardControllerTest, AFallingSuitBouncesUntilItLandsTooSlowly) {
  Start(RewardController::SUITS, 5);
  // Gravity adds 125 * 0.016 = 2 to the 188, and the bounce turns 190 round and keeps four fifths
  // of it, which is 152.
  EXPECT_FLOAT_EQ(After({300, 540}, {0, 188}).vel.y, -152);

  // From 184 the same sum would give 148.8, too slow for another bounce, so the suit drops through
  // the floor and goes inactive.
  RewardItem slow = After({300, 540}, {0, 184});
  for (int frame = 0; frame < 30 && slow.active; ++frame) slow.OnTick(AREA, 0, 0.016F);
  EXPECT_FALSE(slow.active);
  EXPECT_GE(slow.pos.y, AREA.height);

  // The next tick spawns it again above the view. The flag that let it fall through must be
  // cleared by then, or it would never bounce again.
  slow.OnTick(AREA, 0, 0.016F);
  EXPECT_TRUE(slow.active);
  EXPECT_LT(slow.pos.y, 0);
  EXPECT_FALSE(slow.skipBounce);
}

// The sway changes direction between cycle 499 and 500. The sign of the rotation follows the sign
// of the horizontal speed.
TEST_F(RewardControllerTest, LeavesSwayAndBallsRollTheWayTheyGo) {
  Start(RewardController::LEAVES);
  EXPECT_EQ(After({300, 300}, {0, 40}, 499).vel.x, -2);
  EXPECT_EQ(After({300, 300}, {0, 40}, 500).vel.x, 2);
  Start(RewardController::CHRISTMAS);
  EXPECT_FLOAT_EQ(After({300, 300}, {125, 0}).Picture().rotation, 180 * 0.016F);
  Start(RewardController::ST_PATRICK);
  EXPECT_FLOAT_EQ(After({300, 300}, {-125, 0}).Picture().rotation, -36 * 0.016F);
}

TEST_F(RewardControllerTest, AFireworkSoundsGrowsAndVanishes) {
  Start(RewardController::FIREWORKS);
  RewardItem firework = Steady(0);
  firework.OnTick(AREA, 0, 0.01F);
  EXPECT_EQ(headless.audio.lastPlayed, "sounds/explode.wav");
  EXPECT_FLOAT_EQ(firework.Picture().scale, 0.158F);
  EXPECT_TRUE((Rect{{}, AREA}.Contains(firework.pos)));
  // The tick above is frame 1. The bound of 1000 ends the loop even if the firework never goes
  // out.
  int frames = 1;
  for (; firework.active && frames < 1000; ++frames) firework.OnTick(AREA, 0, 0.01F);
  EXPECT_EQ(frames, 192);
}

TEST_F(RewardControllerTest, BunniesComeFromBothSidesFacingForwardAndAreHeardAsTheyLand) {
  Start(RewardController::EASTER);
  // The last two items sit at an even and an odd index, which decides the side they enter from.
  // The left one starts its own width of 180 outside, the right one at the far edge. The tolerance
  // of 3 covers the first frame's movement.
  RewardItem even = Steady(reward.Items().size() - 2);
  RewardItem odd = Steady(reward.Items().size() - 1);
  even.OnTick(AREA, 0, 0.016F);
  odd.OnTick(AREA, 437, 0.016F);
  EXPECT_NEAR(even.pos.x, -180, 3);
  EXPECT_FALSE(even.Picture().flipped);
  EXPECT_NEAR(odd.pos.x, AREA.width, 3);
  EXPECT_TRUE(odd.Picture().flipped);
  EXPECT_EQ(odd.Picture().asset, "celebration/bunny_2");
  EXPECT_THAT(headless.audio.lastPlayed, IsEmpty());

  odd.OnTick(AREA, 438, 0.016F);
  // Taking the name out of the record makes the next check meaningful: a second sound at 446 would
  // show up again.
  EXPECT_EQ(std::exchange(headless.audio.lastPlayed, ""), "sounds/boing.wav");
  odd.OnTick(AREA, 446, 0.016F);
  EXPECT_THAT(headless.audio.lastPlayed, IsEmpty());
}

TEST_F(RewardControllerTest, AnEmptyAreaPausesAndStoppingLeavesNothingBehind) {
  Start(RewardController::SUITS);
  headless.Advance(10s);
  const Point before = reward.Pictures().at(0).pos;
  reward.SetArea(AREA.width, 0);
  headless.Advance(1s);
  EXPECT_EQ(reward.Pictures().at(0).pos, before);

  reward.SetArea(AREA.width, AREA.height);
  Start(RewardController::CHRISTMAS);
  headless.Advance(10s);
  int changes = 0;
  // The callback is set after the ticks, so the one change it counts comes from the stop itself.
  reward.onChanged = [&] { ++changes; };
  reward.StopReward();
  EXPECT_EQ(changes, 1);
  EXPECT_THAT(reward.Pictures(), IsEmpty());
  EXPECT_THAT(headless.audio.background, IsEmpty());
  EXPECT_FALSE(headless.platform.loop.NextDue());
}

TEST_F(RewardControllerTest, AFailingTickIsLoggedOnceAndTheCelebrationGoesOn) {
  Start(RewardController::SUITS);
  reward.onChanged = [] { throw std::runtime_error("no picture"); };
  // The failure is logged once a process, so the test takes a process of its own.
  const auto run = [&] {
    headless.Advance(1s);
    std::_Exit(reward.IsRunning() ? EXIT_SUCCESS : EXIT_FAILURE);
  };
  // The pattern spans the whole error output, so a second line would fail it, though the callback
  // throws at each tick. The exit code carries the answer to whether the celebration still runs.
  EXPECT_EXIT(run(), testing::ExitedWithCode(EXIT_SUCCESS), "^RewardController.OnTick Exception: no picture\n$");
}

}  // namespace
}  // namespace baize
