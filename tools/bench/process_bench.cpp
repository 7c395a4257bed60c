// The program as a player starts it: how soon it is there, how much memory it holds, and what it costs at rest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "running_app.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

using namespace std::chrono_literals;

void StartToFirstFrame(benchmark::State& state, const QString& gameName) {
  const std::filesystem::path& folder = SettledFolder();
  for ([[maybe_unused]] auto round : state) state.SetIterationTime(RunningApp(folder, gameName).SinceStart().count());
}
BENCHMARK_CAPTURE(StartToFirstFrame, list, "")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstFrame, table, "klondike")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The first frame of a table waits for its cards: drawn afresh in a new data folder, read from disk in one where the
// game was shown before. Klondike beside the game with the most cards in view.
void FirstTableFrame(benchmark::State& state, const QString& gameName) {
  const TemporaryFolder used;
  RunningApp(used.path, gameName).RunFor(1s);
  std::vector<double> fresh;
  std::vector<double> kept;
  for ([[maybe_unused]] auto round : state) {
    const TemporaryFolder folder;
    fresh.push_back(RunningApp(folder.path, gameName).FirstFrameMs());
    kept.push_back(RunningApp(used.path, gameName).FirstFrameMs());
    state.SetIterationTime(kept.back() / 1000);
  }
  state.counters["new_ms"] = Median(fresh);
  state.counters["kept_ms"] = Median(kept);
}
BENCHMARK_CAPTURE(FirstTableFrame, klondike, "klondike")->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstTableFrame, doublets, "doublets")->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

// The time is the processor's, in two seconds of a still screen.
void AtRest(benchmark::State& state, const QString& gameName) {
  RunningApp app(SettledFolder(), gameName);
  app.RunFor(3s);
  for ([[maybe_unused]] auto round : state) {
    const auto before = app.ProcessorTime();
    state.counters["frames"] = app.RunFor(2s);
    state.SetIterationTime((app.ProcessorTime() - before).count());
  }
  state.counters["resident_MB"] = app.ResidentMemory();
}
BENCHMARK_CAPTURE(AtRest, list, "")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AtRest, table, "klondike")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// From the very first start until every game has its picture.
void ThumbnailPass(benchmark::State& state) {
  constexpr int CELLS_IN_VIEW = 18;
  for ([[maybe_unused]] auto round : state) {
    const TemporaryFolder folder;
    RunningApp app(folder.path);
    app.WaitForThumbnails(std::min(CELLS_IN_VIEW, GameCount()));
    state.counters["in_view_s"] = app.SinceStart().count();
    app.WaitForThumbnails(GameCount());
    state.SetIterationTime(app.SinceStart().count());
    state.counters["resident_MB"] = app.ResidentMemory();
    state.counters["games"] = GameCount();
  }
}
BENCHMARK(ThumbnailPass)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace baize
