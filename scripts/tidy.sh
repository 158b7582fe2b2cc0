#!/usr/bin/env bash
# Runs clang-tidy with the project's checks (.clang-tidy) over every source
# file of the programs; fails on any finding. Needs a configured build/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/compile_commands.json" ] || { echo "configure $build first (scripts/build.sh)" >&2; exit 2; }
find src -name '*.cpp' -print0 |
  xargs -0 -n 4 -P "$(nproc)" clang-tidy -p "$build" --quiet
