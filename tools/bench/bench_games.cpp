// Whole games per second: the simulator's bot plays missions 1, 10, 20 and 30 through the real
// scenes, the rules checked as in bh_sim. One core; figures only.
#include <benchmark/benchmark.h>

#include "sim/Sim.h"

namespace {
void BM_WholeGames(benchmark::State& state) {
    Setting setting;
    setting.mission = int(state.range(0));
    Sim sim;
    // Runs of eight, as bh_sim plays them: the first game of every eight ends with the poke that
    // opens a dossier, the others with the poke at the controls only.
    constexpr std::uint64_t run = 8;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sim.Run(setting, seed, run));
        seed += run;
    }
    state.counters["games_per_second"] = benchmark::Counter(double(state.iterations() * run), benchmark::Counter::kIsRate);
    if (!sim.checks().ok()) state.SkipWithError(sim.checks().first_fault().c_str());
}
}  // namespace

BENCHMARK(BM_WholeGames)->ArgName("mission")->Arg(1)->Arg(10)->Arg(20)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
