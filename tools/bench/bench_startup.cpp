// Start-up of the game scene (creation and first-frame steps, text tables included), natively.
// The teardown of the scene before it is timed on its own.
#include <benchmark/benchmark.h>

#include "game/Data.h"
#include "harness/Harness.h"

namespace {
void load_game(benchmark::State& state, int mission, bool serialise) {
    Harness h(1);
    h.load("Main");
    Data::miss_play_num = mission;
    for (auto _ : state) {
        state.PauseTiming();
        h.engine.unload_scene();
        h.engine.discard_changes();
        state.ResumeTiming();
        h.engine.load_scene("Game");
        if (serialise)
            benchmark::DoNotOptimize(h.engine.take_changes_json());
        else
            h.engine.discard_changes();
    }
}

void BM_GameStartMission30(benchmark::State& state) { load_game(state, 29, false); }
void BM_GameStartMission30WithPageBatch(benchmark::State& state) { load_game(state, 29, true); }

void BM_GameTeardown(benchmark::State& state) {
    Harness h(1);
    Data::miss_play_num = 29;
    for (auto _ : state) {
        state.PauseTiming();
        h.engine.load_scene("Game");
        h.engine.discard_changes();
        state.ResumeTiming();
        h.engine.unload_scene();
    }
}

void BM_MenuStart(benchmark::State& state) {
    Harness h(1);
    for (auto _ : state) {
        state.PauseTiming();
        h.engine.unload_scene();
        h.engine.discard_changes();
        state.ResumeTiming();
        h.engine.load_scene("Main");
        h.engine.discard_changes();
    }
}
}  // namespace

BENCHMARK(BM_GameStartMission30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameStartMission30WithPageBatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameTeardown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
