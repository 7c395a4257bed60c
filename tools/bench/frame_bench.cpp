// What a frame of the play screen costs in the software renderer, from the input event or the tick to the pixels.
#include <benchmark/benchmark.h>

#include <QTest>
#include <cmath>

#include "support/offscreen_app.h"

namespace baize {
namespace {

Pile& LargestPile(const CardGame& game) {
  const PileRange piles = game.Stacks();
  return *std::ranges::max_element(piles, {}, &Pile::GetSize);
}

// With every card of the stock dealt.
void FillSpider4(OffscreenApp& player) {
  player.Start(OffscreenApp::WIDE, "spider4");
  Pile& stock = LargestPile(player.Game());
  while (!stock.IsEmpty()) player.Click(player.TopOf(stock));
  player.Settle();
}

void DragFrameSpider4(benchmark::State& state) {
  OffscreenApp player;
  FillSpider4(player);
  player.Press(player.TopOf(LargestPile(player.Game())));
  if (!player.Game().IsDragging()) state.SkipWithError("no card was lifted");
  double turn = 0;
  for ([[maybe_unused]] auto frame : state) {
    turn += 0.04;
    player.MoveTo({700 + 450 * std::cos(turn), 250 + 120 * std::sin(turn)});
  }
  player.Release({});
}
BENCHMARK(DragFrameSpider4)->Unit(benchmark::kMillisecond);

// The argument is the group of pictures.
void CelebrationFrame(benchmark::State& state) {
  OffscreenApp player;
  FillSpider4(player);
  RewardController& reward = player.app->gameController.reward;
  reward.rewardGrp = static_cast<int>(state.range());
  reward.StartReward(2);
  player.app->OpenGamePopup(Panel::SLIDE_TIME, /*isFinish=*/true);
  player.Advance(Millis{10'000});
  for ([[maybe_unused]] auto frame : state) player.Advance(FrameLoop::FRAME_TIME);
}
BENCHMARK(CelebrationFrame)
    ->DenseRange(RewardController::SUITS, RewardController::ST_PATRICK)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

void StillTable(benchmark::State& state) {
  OffscreenApp player;
  FillSpider4(player);
  QTest::qWait(50);
  double frames = 0;
  QObject::connect(&*player.window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
  for ([[maybe_unused]] auto second : state) {
    player.headless.Advance(Millis{1000});
    QTest::qWait(1000);
  }
  state.counters["frames"] = frames;
}
BENCHMARK(StillTable)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace baize
