#!/usr/bin/env bash
# Installs what is missing, builds, and analyses a game (the bundled sample
# unless another PGN file is given): in the window when a display is there,
# on the command line otherwise.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
bash scripts/build.sh build
game=${1:-data/morphy-opera-1858.pgn}
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/src/app/ladyevid "$game"
else
  exec build/src/cli/ladyevid-cli "$game"
fi
