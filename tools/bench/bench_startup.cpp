// Start-up of the game scene (creation and first-frame steps, text tables included), natively.
// The teardown of the scene before it is timed on its own.
#include <benchmark/benchmark.h>

#include "game/Data.h"
#include "game/Saved_game.h"
#include "harness/Harness.h"
#include "investigation/Inter.h"

namespace {
// Times loading and unloading the game scene, loading the menu, and storing and reading back a
// running game. Scene benchmarks do their preparation inside the loop with the timer paused, while
// the storage ones prepare a single game before the loop. The mission number is static and counts
// from zero, so 29 selects mission 30, and it must be set before the game scene loads.
void load_game(benchmark::State& state, int mission, bool serialise) {
    Harness h(1);
    h.load("Main");
    Data::miss_play_num = mission;
    for (auto _ : state) {
        state.PauseTiming();
        h.engine.unload_scene();
        // Drops what the unload recorded, so the timed part handles only the new scene's changes.
        h.engine.discard_changes();
        state.ResumeTiming();
        h.engine.load_scene("Game");
        // Both branches are timed: one turns the pending changes into JSON, the other throws them
        // away.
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
        // Clears the load's changes while the timer is still paused, leaving only the unload to be
        // measured.
        h.engine.discard_changes();
        state.ResumeTiming();
        h.engine.unload_scene();
    }
}

// A game of mission 30 stored at a store moment (the page hidden), and read back by the menu.
void BM_StoreRunningGame(benchmark::State& state) {
    Harness h(1);
    Data::miss_play_num = 29;
    h.load("Game");
    h.advance(0.2f);
    for (auto _ : state) Inter::S->Store_game();
    // Size of the stored text, read once after the loop.
    state.counters["bytes"] = double(h.prefs.get_string("Game").size());
}

// What an action spent in a game of mission 30 adds: the record and the running game stored.
void BM_StoreAtAnAction(benchmark::State& state) {
    Harness h(1);
    Data::miss_play_num = 29;
    h.load("Game");
    h.advance(0.2f);
    for (auto _ : state) Data::S->Store_as_played();
    state.counters["bytes"] = double(h.prefs.get_string("Game").size() + h.prefs.get_string("Save").size());
}

void BM_ReadStoredGame(benchmark::State& state) {
    Harness h(1);
    Data::miss_play_num = 29;
    h.load("Game");
    h.advance(0.2f);
    // Captured and serialised before the loop, so only the parsing is timed.
    const std::string text = Inter::S->Capture().To_json();
    std::string reason;
    for (auto _ : state) benchmark::DoNotOptimize(Saved_game::From_json(text, reason));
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
BENCHMARK(BM_StoreRunningGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreAtAnAction)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadStoredGame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
