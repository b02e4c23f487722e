#!/usr/bin/env bash
# Builds the game for the browser (release) and assembles the page in build/dist.
set -euo pipefail
cd "$(dirname "$0")/.."
# The page takes its fonts and libraries from node_modules: a fresh clone has none yet.
scripts/setup.sh
werror=OFF
[[ "${CI:-}" == "true" ]] && werror=ON
# Release builds run emscripten's optimiser under Node, which needs Debian's module folder.
export NODE_PATH=/usr/share/nodejs
cmake --preset wasm -DBH_WERROR=$werror >/dev/null
cmake --build --preset wasm
node tools/web/build_dist.mjs build/wasm build/dist
