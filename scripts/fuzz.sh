#!/usr/bin/env bash
# Builds the game-reader fuzzer with clang and runs it for the given number of
# seconds (default 60), seeded with the test fixtures.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLADYEVID_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target pgn_fuzz
corpus=build-fuzz/corpus
mkdir -p "$corpus"
cp tests/fixtures/pgn/*.pgn "$corpus"/
build-fuzz/fuzz/pgn_fuzz -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
