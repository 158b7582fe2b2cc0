#!/usr/bin/env bash
# Builds the Debian package ladyevid_VERSION_ARCH.deb into build/ (or the
# folder given) from a configured and built tree.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/CMakeCache.txt" ] || bash scripts/build.sh "$build"
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/ladyevid_*.deb
