// The game list in an offscreen window. Each time is that of one input event and the frame that shows its result.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/progress/game_statistics.h"
#include "running_app.h"
#include "support/offscreen_app.h"

namespace baize {
namespace {

// With stars and every thumbnail.
class FullList : public OffscreenApp {
 public:
  explicit FullList(QSize size) {
    Start(size);
    GameStatistics::RecordWin("Klondike", 1, 0, /*updateStats=*/true);
    while (app->thumbNailGenerator.IsExporting()) Settle();
  }
};

QSize WindowSize(const benchmark::State& state) {
  return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void WindowSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Args({540, 960})->Args({1920, 1080})->Iterations(240)->Unit(benchmark::kMillisecond);
}

void ListScrollFrame(benchmark::State& state) {
  FullList list(WindowSize(state));
  const QQuickItem& view = list.Item("gameList");
  const QPointF middle = list.AreaOf("gameList").center();
  int direction = 1;
  for ([[maybe_unused]] auto round : state) {
    list.Wheel(middle, direction);
    if (view.property(direction > 0 ? "atYEnd" : "atYBeginning").toBool()) direction = -direction;
  }
}
BENCHMARK(ListScrollFrame)->Apply(WindowSizes);

void ListFilterKey(benchmark::State& state) {
  FullList list(WindowSize(state));
  list.Wheel(list.AreaOf("gameList").center(), 20);
  list.Click("filter");
  const QString word = "king";
  for (qsizetype key = 0; [[maybe_unused]] auto round : state) {
    const qsizetype letter = key++ % (2 * word.size());
    if (letter < word.size()) {
      list.Type(word[letter]);
    } else {
      list.Key(Qt::Key_Backspace);
    }
  }
}
BENCHMARK(ListFilterKey)->Apply(WindowSizes);

// The time is that of opening a game and leaving it again. A first round has filled the caches; in it, each game
// draws its cards for the first time, and the slowest of them is told beside Klondike.
void GamesOpenedAndClosed(benchmark::State& state) {
  FullList list(OffscreenApp::WIDE);
  const std::vector<std::string>& keys = list.app->gameList.SortedGames();
  size_t played = 0;
  const auto playNext = [&] {
    list.app->gameList.ClickGame(QString::fromStdString(keys[played++ % keys.size()]));
    list.Advance(FrameLoop::FRAME_TIME);
    list.Back();
  };
  // The first makes the play screen.
  playNext();
  std::pair<double, std::string> slowest;
  while (played <= keys.size()) {
    const auto start = std::chrono::steady_clock::now();
    const std::string& key = keys[played % keys.size()];
    playNext();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (key == "Klondike") state.counters["klondike_first_ms"] = ms;
    slowest = std::max(slowest, {ms, key});
  }
  state.counters["slowest_first_ms"] = slowest.first;
  state.SetLabel("slowest first: " + slowest.second);

  const double before = ResidentMemory(QCoreApplication::applicationPid());
  for ([[maybe_unused]] auto round : state) playNext();
  state.counters["growth_MB"] = ResidentMemory(QCoreApplication::applicationPid()) - before;
}
BENCHMARK(GamesOpenedAndClosed)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace baize
