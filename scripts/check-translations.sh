#!/usr/bin/env bash
# Fails when a text of the sources has no English: gathers the texts into a
# copy of translations/ladyevid_en.ts (lupdate) and looks for unfinished ones.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp translations/ladyevid_en.ts "$work/"
"$lupdate" -silent -locations none -no-obsolete -source-language ru -target-language en src -ts "$work/ladyevid_en.ts"
if grep -q 'type="unfinished"' "$work/ladyevid_en.ts"; then
  echo "texts without English (run scripts/update-translations.sh, add them to translations/english.py," >&2
  echo "then python3 scripts/fill-translations.py):" >&2
  grep -B2 'type="unfinished"' "$work/ladyevid_en.ts" | grep '<source>' >&2
  exit 1
fi
echo "every text has its English"
