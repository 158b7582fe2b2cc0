#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and run the
# program. Quick when everything is already there.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config zlib1g-dev libuchardet-dev qt6-base-dev libqt6sql6-sqlite qt6-charts-dev qt6-svg-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libqt6opengl6-dev libgl-dev libgtest-dev stockfish fonts-dejavu-core
          clang clang-tidy libclang-rt-14-dev
          ethereal-chess toga2 glaurung fairy-stockfish pgn-extract parallel
          python3 dpkg-dev desktop-file-utils file lintian
          chromium)
# Node.js reads the exported PGN with chess.js in the tests, and drives
# Chromium through the review's web page; a machine with its own node keeps it.
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# chess.js and playwright-core (which drives the Chromium installed above,
# never a browser of its own), at the versions the lock file pins.
here="$(cd "$(dirname "$0")/.." && pwd)"
[ -d "$here/tests/js/node_modules/chess.js" ] && [ -d "$here/tests/js/node_modules/playwright-core" ] ||
  npm ci --prefix "$here/tests/js" --no-audit --no-fund --silent
