// What a move, a deal and a rebuild cost, down to the commit in a real preferences.db.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "core/game_options.h"
#include "engine/game_toolbar_controller.h"
#include "games/catalogue.h"
#include "platform/desktop/sqlite/sqlite_preferences.h"
#include "platform/headless.h"
#include "replay/legal_moves.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

class StoredTable {
 public:
  StoredTable() {
    InstallCatalogue();
    GameOptions::Sync();
    // As on the real screen, every change asks for a hint and whether the game can be played out.
    screen.onChanged = [this] { toolbar.UpdateButtons(); };
  }

  // The milliseconds of so many actions in a row, each from its press to its committed position.
  std::vector<double> TimeActions(const std::string& game, size_t count) {
    constexpr int PATIENCE = 500;
    std::vector<double> times;
    screen.StartGame(game, DealKind::PLAY, random());
    for (int fruitless = 0; times.size() < count; ++fruitless) {
      if (GameState::finished || fruitless > PATIENCE) {
        screen.StartGame(game, DealKind::PLAY, random());
        fruitless = 0;
      }
      const int before = GameState::currSeq;
      const double time = TimeRandomAction();
      if (GameState::currSeq == before) continue;
      times.push_back(time);
      fruitless = 0;
    }
    return times;
  }

  TemporaryFolder folder;
  SqlitePreferences preferences{folder.path / "preferences.db"};
  Headless headless{preferences};
  GameHost host;
  GameController screen{host};

 private:
  double TimeRandomAction() {
    CardGame& game = *screen.Game();
    const std::vector<LegalMove> moves = FindLegalMoves(game);
    const int touched = static_cast<int>(random() % game.Stacks().Count());
    const auto start = std::chrono::steady_clock::now();
    if (!moves.empty() && random() % 2 == 0) {
      DragCard(screen, moves[random() % moves.size()]);
    } else if (const auto point = FindTouchPoint(game, game.Stack(touched))) {
      screen.PointerDown(*point);
      screen.PointerUp();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  GameToolbarController toolbar{screen};
  std::minstd_rand random;
};

double Percentile(std::span<const double> times, size_t percent) {
  std::vector<double> sorted(times.begin(), times.end());
  std::ranges::sort(sorted);
  return sorted[sorted.size() * percent / 100];
}

void LongGameOfKlondike(benchmark::State& state) {
  StoredTable table;
  while (state.KeepRunning()) {
    const std::vector<double> times = table.TimeActions("Klondik1", 2040);
    state.counters["median_ms"] = Percentile(times, 50);
    state.counters["p99_ms"] = Percentile(times, 99);
    state.counters["at_move_20_ms"] = Percentile(std::span(times).first(40), 50);
    state.counters["at_move_2000_ms"] = Percentile(std::span(times).last(40), 50);
  }
}
BENCHMARK(LongGameOfKlondike)->Iterations(1)->Unit(benchmark::kMillisecond);

void MoveInTheSlowestGame(benchmark::State& state) {
  StoredTable table;
  while (state.KeepRunning()) {
    std::pair<double, std::string> slowest;
    for (const std::string& game : GameFactory::GetAllGames()) {
      slowest = std::max(slowest, {Percentile(table.TimeActions(game, 100), 50), game});
    }
    state.counters["median_ms"] = slowest.first;
    state.SetLabel(slowest.second);
  }
}
BENCHMARK(MoveInTheSlowestGame)->Iterations(1)->Unit(benchmark::kMillisecond);

void DealSpider4(benchmark::State& state) {
  StoredTable table;
  uint64_t seed = 0;
  while (state.KeepRunning()) table.screen.StartGame("Spider4", DealKind::PLAY, ++seed);
}
BENCHMARK(DealSpider4)->Unit(benchmark::kMillisecond);

void RebuildSpider4(benchmark::State& state) {
  StoredTable table;
  table.TimeActions("Spider4", 50);
  while (state.KeepRunning()) {
    table.headless.Advance(Millis(1));
    table.screen.RefreshDisplay();
  }
}
BENCHMARK(RebuildSpider4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace baize
