// Whole games per second: the simulator's bot plays missions 1, 10, 20 and 30 through the real
// scenes, the rules checked as in bh_sim. One core; figures only.
#include <benchmark/benchmark.h>

#include "sim/Sim.h"

namespace {
void BM_WholeGames(benchmark::State& state) {
    Setting setting;
    setting.mission = int(state.range(0));
    Sim sim;
    std::uint64_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(sim.Run(setting, seed++, 1));
    state.counters["games_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    if (!sim.checks().ok()) state.SkipWithError(sim.checks().first_fault().c_str());
}
}  // namespace

BENCHMARK(BM_WholeGames)->ArgName("mission")->Arg(1)->Arg(10)->Arg(20)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
