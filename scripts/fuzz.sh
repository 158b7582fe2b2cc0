#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each for the given number of seconds
# (default 60): the game reader seeded with the test fixtures, the saved-review
# reader, rebuild and outputs seeded with a small review and one with a
# 4,000-ply engine line, and the review database (import, insights, training,
# export) seeded with one exported review.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLADYEVID_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target pgn_fuzz review_fuzz db_fuzz
mkdir -p build-fuzz/corpus build-fuzz/review-corpus build-fuzz/db-corpus
cp tests/fixtures/pgn/*.pgn build-fuzz/corpus/
cp fuzz/review_seed*.json build-fuzz/review-corpus/
cp fuzz/db_seed.jsonl build-fuzz/db-corpus/
build-fuzz/fuzz/pgn_fuzz -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 build-fuzz/corpus 2>&1 | tail -n 12
build-fuzz/fuzz/review_fuzz -max_total_time="$seconds" -max_len=262144 -print_final_stats=1 build-fuzz/review-corpus 2>&1 | tail -n 12
build-fuzz/fuzz/db_fuzz -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 build-fuzz/db-corpus 2>&1 | tail -n 12
