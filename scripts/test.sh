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
echo "== whole games per second, one core (figures only) =="
build/native/bench_games --benchmark_min_time=0.5 2>/dev/null | grep -E "Benchmark|WholeGames" || true

scripts/build_web.sh
# One browser test file at a time where this Node can say so (the flag came with Node 20).
concurrency=()
if node --help | grep -- --test-concurrency >/dev/null; then concurrency=(--test-concurrency=1); fi
node --test "${concurrency[@]}" tests/browser/*.test.mjs tools/assets/*.test.mjs
