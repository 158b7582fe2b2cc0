#!/usr/bin/env bash
# Remakes the README's screenshots: the sample game reviewed (about 280,000
# nodes a half-move, the node equivalent of a second here) and shown in a
# virtual display at 1280x720 and at 1920x1080, and its web page in headless
# Chromium. Needs xvfb, xdotool, imagemagick, Stockfish, a built tree and
# what scripts/install-deps.sh installs for the page's test.
#   scripts/take-screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=/tmp/ladyevid-screenshots
rm -rf "$work" && mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
export LADYEVID_LANG=ru XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
"$build/src/cli/ladyevid-cli" --nodes 280000 --save-review "$work/morphy-opera-1858.ladyevid" data/morphy-opera-1858.pgn >/dev/null

# shoot WIDTH HEIGHT OUT
shoot() {
  local width=$1 height=$2 out=$3
  xvfb-run -a -s "-screen 0 ${width}x${height}x24" bash -c '
    width=$1 height=$2 out=$3 program=$4 review=$5
    "$program" "$review" & pid=$!
    sleep 4
    window=$(xdotool search --sync --name Ладьевид | head -1)
    xdotool windowmove "$window" 0 0 windowsize "$window" "$width" "$height"
    sleep 1
    # A move back: the position before the mate, with the engine'"'"'s lines the review stored.
    xdotool search --name Ладьевид windowactivate
    sleep 0.5
    xdotool key Left
    sleep 1
    import -window root "$out"
    kill "$pid"; wait "$pid" 2>/dev/null || true' _ "$width" "$height" "$out" "$build/src/app/ladyevid" "$work/morphy-opera-1858.ladyevid"
}

shoot 1280 720 docs/window-1280x720.png
shoot 1920 1080 docs/window-1920x1080.png
LADYEVID_LANG=en "$build/src/cli/ladyevid-cli" --html "$work/page.html" --open-review "$work/morphy-opera-1858.ladyevid" >/dev/null
node tests/js/check_page.mjs "$work/page.html" docs/page.png
echo "written: docs/window-1280x720.png docs/window-1920x1080.png docs/page.png"
