#!/usr/bin/env bash
# Checks the Debian package as a user's machine would see it: unpacks it into
# a temporary folder, checks that the files are there and the desktop entry
# is valid, that lintian finds no error, and runs the unpacked command line: --version, then a short review
# that must find the unpacked rules file by itself.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(ls -t "${1:-build}"/ladyevid_*.deb | head -1)  # the newest, when older versions lie beside it
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
for f in usr/bin/ladyevid usr/bin/ladyevid-cli usr/share/ladyevid/annotations.txt usr/share/ladyevid/annotations.en.txt \
         usr/share/ladyevid/translations/ladyevid_en.qm usr/share/ladyevid/translations/ladyevid_ru.qm \
         usr/share/ladyevid/morphy-opera-1858.pgn usr/share/applications/ladyevid.desktop \
         usr/share/icons/hicolor/scalable/apps/ladyevid.svg usr/share/man/man1/ladyevid-cli.1.gz \
         usr/share/man/man1/ladyevid.1.gz usr/share/doc/ladyevid/copyright usr/share/doc/ladyevid/changelog.gz; do
  [ -e "$root/$f" ] || { echo "package lacks $f" >&2; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/ladyevid.desktop"
lintian --fail-on error "$deb"
dpkg-deb -f "$deb" Depends | grep -q libqt6core6 || { echo "no Qt dependency" >&2; exit 1; }
dpkg-deb -f "$deb" Recommends | grep -q stockfish || { echo "stockfish not recommended" >&2; exit 1; }
# The licence: in the copyright file and in what --version says.
grep -q "^License: GPL-3.0-or-later" "$root/usr/share/doc/ladyevid/copyright" || { echo "no licence in the copyright file" >&2; exit 1; }
"$root/usr/bin/ladyevid-cli" --version | grep -q "GPL-3.0-or-later" || { echo "--version names no licence" >&2; exit 1; }
# From a folder without rules files: the rules, in each language, must come from the package.
work=$(mktemp -d)
for lang in ru en; do
  (cd "$work" && "$root/usr/bin/ladyevid-cli" --tree --lang "$lang" --movetime 50 "$root/usr/share/ladyevid/morphy-opera-1858.pgn" \
     >"$root/review-$lang.txt" 2>"$root/review-$lang.err") || { cat "$root/review-$lang.err" >&2; exit 1; }
  if grep -q annotations "$root/review-$lang.err"; then cat "$root/review-$lang.err" >&2; exit 1; fi
done
rm -rf "$work"
grep -q "Мат!" "$root/review-ru.txt" || { echo "the Russian review has no commentary" >&2; exit 1; }
grep -q "Checkmate!" "$root/review-en.txt" || { echo "the English review has no commentary" >&2; exit 1; }
echo "package check: files present, desktop entry valid, review with the packaged rules done"
