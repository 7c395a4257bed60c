// The program as a player starts it: how soon it is there, how much memory it holds, and what it costs at rest.
#include <benchmark/benchmark.h>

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
