// The game list in an offscreen window. Each time is that of one input event and the frame that shows its result.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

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

// The time is that of opening a game and leaving it again. A game is opened for the first time in a list that is new,
// where it draws its cards at its size. Each game's first time is the median of a few such lists, and the slowest of
// those medians is told beside Klondike's: a busy moment of the machine slows some of the games of one list, and the
// script engine collects its garbage every dozen games or so. Each list begins at another game, so that no game meets a
// collection in every list. The later rounds open the games again in the last list, with its caches filled.
void GamesOpenedAndClosed(benchmark::State& state) {
  constexpr size_t FIRST_ROUNDS = 9;
  std::map<std::string, std::vector<double>> firstTimes;
  std::optional<FullList> list;
  size_t played = 0;
  const auto playNext = [&] {
    const std::vector<std::string>& keys = list->app->gameList.SortedGames();
    list->app->gameList.ClickGame(QString::fromStdString(keys[played++ % keys.size()]));
    list->Advance(FrameLoop::FRAME_TIME);
    list->Back();
  };
  for (size_t round = 0; round < FIRST_ROUNDS; ++round) {
    list.reset();
    list.emplace(OffscreenApp::WIDE);
    const std::vector<std::string> keys = list->app->gameList.SortedGames();
    // The first makes the play screen, and is not timed.
    played = round * keys.size() / FIRST_ROUNDS;
    const size_t last = played + keys.size() - 1;
    playNext();
    while (played <= last) {
      const std::string& key = keys[played % keys.size()];
      const auto start = std::chrono::steady_clock::now();
      playNext();
      firstTimes[key].push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::pair<double, std::string> slowest;
  for (const auto& [key, times] : firstTimes) slowest = std::max(slowest, {Median(times), key});
  state.counters["klondike_first_ms"] = Median(firstTimes.at("Klondike"));
  state.counters["slowest_first_ms"] = slowest.first;
  state.SetLabel("slowest first: " + slowest.second);

  const double before = ResidentMemory(QCoreApplication::applicationPid());
  for ([[maybe_unused]] auto round : state) playNext();
  state.counters["growth_MB"] = ResidentMemory(QCoreApplication::applicationPid()) - before;
}
BENCHMARK(GamesOpenedAndClosed)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace baize
