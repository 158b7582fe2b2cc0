#!/usr/bin/env bash
# Prints the size of the web page of two reviews at the default budget:
# Kasparov-Topalov 1999 (44 moves) and Fischer-Byrne 1956 (41 moves).
#   scripts/page-size.sh [BUILD]   (build/ by default)
set -euo pipefail
cd "$(dirname "$0")/.."
cli="${1:-build}/src/cli/ladyevid-cli"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for game in data/kasparov-topalov-1999.pgn bench/verdicts/games/fischer-byrne-1956.pgn; do
  "$cli" --no-db --html "$out/page.html" "$game" > /dev/null
  moves=$(grep -c . <(/usr/games/pgn-extract -s -Wuci "$game" | grep -v '^\[' | tr ' ' '\n' | grep -E '^[a-h][1-8]'))
  printf '%-48s %4d half-moves  %7d bytes (%d KB)\n' "$game" "$moves" "$(stat -c %s "$out/page.html")" $(( $(stat -c %s "$out/page.html") / 1024 ))
done
