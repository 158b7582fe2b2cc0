#!/usr/bin/env bash
# Writes every output of ladyevid-cli for the bundled games and the test
# games into a folder, so a refactoring can be checked byte for byte:
#   scripts/output-snapshot.sh build/src/cli/ladyevid-cli /tmp/before
#   (change, rebuild)
#   scripts/output-snapshot.sh build/src/cli/ladyevid-cli /tmp/after
#   diff -r /tmp/before /tmp/after
# One engine thread and a node budget make the reviews reproducible.
set -uo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "$1")
out=$2
run() {  # name, then the arguments
    local name=$1; shift
    (cd "$out" && LC_ALL=C.UTF-8 LANGUAGE=ru "$cli" --nodes 3000 --jobs 1 --decimal-separator , "$@" \
        >"$name.out" 2>"$name.err"; echo "exit $?" >>"$name.err")
}
mkdir -p "$out" && out=$(realpath "$out")
for game in "$PWD"/data/*.pgn "$PWD"/tests/fixtures/pgn/*.pgn; do
    name=$(basename "$game" .pgn)
    run "$name.text" "$game" --save-review "$name.ladyevid"
    run "$name.tree" "$game" --tree
    run "$name.json" "$game" --json
    run "$name.pgn" "$game" --pgn -
    if [ -f "$out/$name.ladyevid" ]; then
        run "$name.reopened" --open-review "$name.ladyevid" --json
    fi
done
# A saved review keeps the engine's lines as they came, with their timings:
# compare its contents without them.
python3 - "$out" <<'PY'
import pathlib, re, sys, zlib
for path in pathlib.Path(sys.argv[1]).glob("*.ladyevid"):
    data = path.read_bytes()
    body = zlib.decompress(data[data.index(b"\n") + 1 + 4:]).decode()
    path.with_suffix(".review").write_text(re.sub(r" (nps|time) \d+", "", body))
    path.unlink()
PY
