#!/usr/bin/env bash
# Captures real engine output for the tests: for each position, the exact
# commands sent to a fresh engine (as "# " lines), then every line the engine
# wrote after "go" up to and including "bestmove".
#   scripts/capture-engine.sh [ENGINE] [OUTPUT-FOLDER]
# A timed search stops on a clock, so a new capture never matches an old one
# byte for byte; the tests only rely on what every capture of a position shows.
set -euo pipefail
cd "$(dirname "$0")/.."
engine=${1:-/usr/games/stockfish}
out=${2:-tests/fixtures/engine/captures}
mkdir -p "$out"

opera="e2e4 e7e5 g1f3 d7d6 d2d4 c8g4 d4e5 g4f3 d1f3 d6e5 f1c4 g8f6 f3b3 d8e7 b1c3 c7c6 c1g5 b7b5 c3b5 c6b5 c4b5 b8d7 e1c1 a8d8 d1d7 d8d7 h1d1 e7e6 b5d7 f6d7"
topalov="e2e4 d7d6 d2d4 g8f6 b1c3 g7g6 c1e3 f8g7 d1d2 c7c6 f2f3 b7b5 g1e2 b8d7 e3h6 g7h6 d2h6 c8b7 a2a3 e7e5 e1c1 d8e7 c1b1 a7a6 e2c1 e8c8 c1b3 e5d4 d1d4 c6c5 d4d1 d7b6 g2g3 c8b8 b3a5 b7a8 f1h3 d6d5 h6f4 b8a7 h1e1 d5d4 c3d5 b6d5 e4d5 e7d6"

# name | position command | search time in ms
captures=(
  "startpos-T1000|position startpos|1000"
  "ruylopez-T1000|position startpos moves e2e4 e7e5 g1f3 b8c6 f1b5 a7a6|1000"
  "middlegame-T1000|position startpos moves $topalov|1000"
  "middlegame-T3000|position startpos moves $topalov|3000"
  "endgame-T1000|position fen 8/8/1KP5/3r4/8/8/8/k7 w - - 0 1|1000"
  "mate-in-2-T1000|position startpos moves $opera|1000"
  "mate-in-1-T1000|position startpos moves $opera b3b8 d7b8|1000"
  "one-legal-T1000|position startpos moves $opera b3b8|1000"
  "checkmated-T1000|position startpos moves $opera b3b8 d7b8 d1d8|1000"
  "stalemate-T1000|position fen k7/8/1Q6/8/8/8/8/7K b - - 0 1|1000"
)

# Reads engine lines until one begins with $1; prints them when $2 is "keep".
read_until() {
  local line
  while IFS= read -r -t 60 line <&"${SF[0]}"; do
    [ "$2" = keep ] && printf '%s\n' "$line"
    case "$line" in "$1"*) return 0 ;; esac
  done
  echo "engine gave no '$1'" >&2
  return 1
}

send() { printf '%s\n' "$1" >&"${SF[1]}"; }

for entry in "${captures[@]}"; do
  IFS='|' read -r name position ms <<<"$entry"
  file="$out/$name.txt"
  coproc SF { "$engine"; }
  commands=("uci" "ucinewgame" "setoption name MultiPV value 100" "isready" "$position"
            "setoption name Clear Hash" "isready" "go movetime $ms")
  {
    for c in "${commands[@]}"; do printf '# %s\n' "$c"; done
    send uci; read_until uciok drop
    send ucinewgame; send "setoption name MultiPV value 100"; send isready; read_until readyok drop
    send "$position"; send "setoption name Clear Hash"; send isready; read_until readyok drop
    send "go movetime $ms"; read_until bestmove keep
  } >"$file"
  send quit
  wait "$SF_PID" 2>/dev/null || true
  echo "$file: $(wc -l <"$file") lines"
done
