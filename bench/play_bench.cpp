// The CPU time and peak memory of a whole game played on the headless backend,
// once for each way to win, and of the play test's fights left to chance.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "tests/play/routes.h"

namespace {

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(u.ru_utime) + seconds(u.ru_stime);
}

double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void PlayWholeGame(benchmark::State& state, const std::vector<korvessa::play::Leg>& route) {
  double cpu = 0;
  for (auto _ : state) {
    korvessa::play::Player p;
    const double start = CpuSeconds();
    const bool won = korvessa::play::PlayRoute(p, route);
    cpu += CpuSeconds() - start;
    if (!won) {
      state.SkipWithError(p.Failure().c_str());
      break;
    }
  }
  state.counters["cpu_s_per_game"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  state.counters["peak_rss_mb"] = PeakRssMb();
}

void BM_WholeGameThroughTheConversations(benchmark::State& state) {
  PlayWholeGame(state, korvessa::play::ThroughTheConversations());
}
void BM_WholeGameThroughTheFinalFight(benchmark::State& state) {
  PlayWholeGame(state, korvessa::play::ThroughTheFinalFight());
}

// The play test's hundred fights left to chance, from a fighter readied at the
// gate once: the turrets and the robot with the readied pack (0) or the start
// gear (1), each run from the load to the robot's fall or the fighter's end.
void BM_HundredFightsLeftToChance(benchmark::State& state) {
  const auto& pack = state.range(0) == 0 ? korvessa::play::kFullPack : korvessa::play::kStartGear;
  korvessa::play::Player p;
  korvessa::play::ReadyAtTheGate(p);
  double cpu = 0;
  int won = 0;
  for (auto _ : state) {
    if (!p.Ok()) break;
    const double start = CpuSeconds();
    won = 0;
    for (std::uint64_t seed = 1; seed <= 100; ++seed)
      won += korvessa::play::FightToTheEnd(p, pack, korvessa::play::kQuickHand, seed).robot;
    cpu += CpuSeconds() - start;
  }
  if (!p.Ok()) state.SkipWithError(p.Failure().c_str());
  state.counters["cpu_s_per_100"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  state.counters["won"] = won;
  state.counters["peak_rss_mb"] = PeakRssMb();
}

BENCHMARK(BM_WholeGameThroughTheConversations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGameThroughTheFinalFight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HundredFightsLeftToChance)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
