#!/usr/bin/env bash
# Builds everything and runs every test: native unit tests (CTest, plain and under sanitizers),
# the benchmark once, and the browser tests in Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

werror=OFF
[[ "${CI:-}" == "true" ]] && werror=ON
cmake --preset native -DBH_WERROR=$werror >/dev/null
cmake --build --preset native
ctest --test-dir build/native --output-on-failure -j "$(nproc)"

# The same tests once more under the address and undefined-behaviour sanitizers: the engine
# places nodes by hand and keeps coroutine frames, which is where memory faults would hide.
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --test-dir build/asan --output-on-failure -j "$(nproc)"

echo "== start-up benchmark (figures only) =="
build/native/bench_startup --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.2 2>/dev/null | grep -E "median|Benchmark" || true

# Whole games with the bot: a broken rule in any of them fails the run.
echo "== simulator: whole games, rules checked =="
for mission in 1 10 20 30; do
  build/native/bh_sim --mission "$mission" --games 500 --seed 1
done
build/native/bh_sim --people 6 --killers 3 --diff 2 --no-day-limit --games 200 --seed 1
build/native/bh_sim --people 6 --killers 2 --diff 3 --games 200 --seed 1  # begins past its day limit
build/native/bh_sim --daily 2025-01-06 --days 364 --seed 1  # a year of cases of the day
echo "== whole games per second, one core (figures only) =="
build/native/bench_games --benchmark_min_time=0.5 2>/dev/null | grep -E "Benchmark|WholeGames" || true

# The fuzz targets, for about a minute each from the committed seed corpora (new inputs go to a
# scratch folder, not into the repository): what the game reads from outside, and the stored game.
cmake --preset fuzz -DBH_WERROR=$werror >/dev/null
cmake --build --preset fuzz
fuzz_scratch=$(mktemp -d)
trap 'rm -rf "$fuzz_scratch"' EXIT
fuzz() {  # target, corpus, what it covers
  echo "== fuzz: $3 (about a minute) =="
  mkdir -p "$fuzz_scratch/$1"
  build/fuzz/"$1" -max_total_time="${BH_FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$fuzz_scratch/" -print_final_stats=1 "$fuzz_scratch/$1" "$2" 2>"$fuzz_scratch/log" || {
    tail -n 60 "$fuzz_scratch/log"; cp "$fuzz_scratch"/crash-* "$fuzz_scratch"/leak-* "$fuzz_scratch"/timeout-* . 2>/dev/null || true
    echo "fuzz: a finding (the input is copied to the current folder)"; exit 1; }
  grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$fuzz_scratch/log"
}
fuzz fuzz_start tests/fuzz/corpus "start settings, language code, stored record"
fuzz fuzz_game tests/fuzz/corpus_game "the stored game: games played, stored and read back; stored texts"

scripts/build_web.sh
echo "== start-up of the browser build, game.wasm under Node (figures only) =="
node tools/bench/wasm_startup.mjs build/wasm 50
# One browser test file at a time where this Node can say so (the flag came with Node 20).
concurrency=()
if node --help | grep -- --test-concurrency >/dev/null; then concurrency=(--test-concurrency=1); fi
node --test "${concurrency[@]}" tests/browser/*.test.mjs tools/assets/*.test.mjs
