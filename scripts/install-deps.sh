#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and run the
# program. Quick when everything is already there.
set -euo pipefail

packages=(g++ cmake ninja-build zlib1g-dev qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libgtest-dev stockfish fonts-dejavu-core
          clang clang-tidy libclang-rt-14-dev
          ethereal-chess toga2 glaurung fairy-stockfish pgn-extract parallel
          dpkg-dev desktop-file-utils file)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
