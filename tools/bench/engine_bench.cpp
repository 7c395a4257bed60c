// What a move, a deal and a rebuild cost, down to the commit in a real preferences.db.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "core/game_options.h"
#include "engine/game_toolbar_controller.h"
#include "games/catalogue.h"
#include "platform/desktop/sqlite/sqlite_preferences.h"
#include "platform/headless.h"
#include "replay/random_player.h"
#include "support/temporary_folder.h"

namespace baize {
namespace {

class StoredTable {
 public:
  StoredTable() {
    InstallCatalogue();
    GameOptions::Sync();
    preferences.BeginUpkeep();
    // As on the real screen, every change asks for a hint and whether the game can be played out.
    screen.onChanged = [this] { toolbar.UpdateButtons(); };
  }

  // The milliseconds of those of so many random touches that saved a position, each from its press to the commit.
  std::vector<double> TimeActions(const std::string& game, int touches, uint64_t seed = 0) {
    std::vector<double> times;
    screen.StartGame(game, DealKind::PLAY, seed);
    for (int i = 0; i < touches; ++i) {
      if (GameState::finished) screen.StartGame(game, DealKind::PLAY, ++seed);
      const int before = GameState::currSeq;
      const std::function<void()> touch = player.ChooseTouch();
      const auto start = std::chrono::steady_clock::now();
      touch();
      const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
      if (GameState::currSeq != before) times.push_back(time.count());
    }
    return times;
  }

  TemporaryFolder folder;
  SqlitePreferences preferences{folder.path / "preferences.db"};
  Headless headless{preferences};
  GameHost host;
  GameController screen{host};

 private:
  GameToolbarController toolbar{screen};
  RandomPlayer player{screen};
};

double Percentile(std::span<const double> times, size_t percent) {
  std::vector<double> sorted(times.begin(), times.end());
  std::ranges::sort(sorted);
  return sorted.empty() ? 0 : sorted[sorted.size() * percent / 100];
}

void LongGameOfKlondike(benchmark::State& state) {
  StoredTable table;
  while (state.KeepRunning()) {
    const std::vector<double> times = table.TimeActions("Klondik1", 60'000);
    state.counters["median_ms"] = Percentile(times, 50);
    state.counters["p99_ms"] = Percentile(times, 99);
    state.counters["at_move_20_ms"] = Percentile(std::span(times).first(40), 50);
    state.counters["at_move_2000_ms"] = Percentile(std::span(times).subspan(1980, 40), 50);
  }
}
BENCHMARK(LongGameOfKlondike)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first hundred moves and the hundred after move 1,950, pooled over many runs on new stores. Each run begins with
// a different number of moves that are not counted, so that the rare slow commit falls anywhere and shows in p99.
void KlondikeEarlyAndLate(benchmark::State& state) {
  constexpr size_t ROUNDS = 25;
  constexpr size_t LATE = 1950;
  constexpr size_t WINDOW = 100;
  while (state.KeepRunning()) {
    std::vector<double> early;
    std::vector<double> late;
    for (size_t round = 0; round < ROUNDS; ++round) {
      StoredTable table;
      table.TimeActions("Klondik1", static_cast<int>(round * 8), round);
      const std::vector<double> times = table.TimeActions("Klondik1", 5000, round);
      if (times.size() < LATE + WINDOW) throw std::runtime_error("too few moves");
      early.insert(early.end(), times.begin(), times.begin() + WINDOW);
      late.insert(late.end(), times.begin() + LATE, times.begin() + LATE + WINDOW);
    }
    state.counters["early_p50_ms"] = Percentile(early, 50);
    state.counters["early_p99_ms"] = Percentile(early, 99);
    state.counters["late_p50_ms"] = Percentile(late, 50);
    state.counters["late_p99_ms"] = Percentile(late, 99);
  }
}
BENCHMARK(KlondikeEarlyAndLate)->Iterations(1)->Unit(benchmark::kMillisecond);

void MoveInTheSlowestGame(benchmark::State& state) {
  StoredTable table;
  while (state.KeepRunning()) {
    std::pair<double, std::string> slowest;
    for (const std::string& game : GameFactory::GetAllGames()) {
      slowest = std::max(slowest, {Percentile(table.TimeActions(game, 3000), 50), game});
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
  table.TimeActions("Spider4", 200);
  while (state.KeepRunning()) {
    table.headless.Advance(Millis(1));
    table.screen.RefreshDisplay();
  }
}
BENCHMARK(RebuildSpider4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace baize
