#!/usr/bin/env bash
# Gathers the translatable texts of the sources into translations/*.ts
# (new texts come in unfinished, vanished ones are marked obsolete); the
# translator then fills in translations/ladyevid_en.ts, with Qt Linguist or
# by hand. The build compiles the .ts files into the programs.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || { echo "lupdate not found: apt-get install qt6-l10n-tools" >&2; exit 2; }
"$lupdate" -locations none -no-obsolete -source-language ru -target-language ru src -ts translations/ladyevid_ru.ts
"$lupdate" -locations none -no-obsolete -source-language ru -target-language en src -ts translations/ladyevid_en.ts
