#!/usr/bin/env bash
# Builds the game and serves it on this machine; open the address it prints.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build_web.sh
exec node tools/serve.mjs build/dist "${PORT:-8080}"
