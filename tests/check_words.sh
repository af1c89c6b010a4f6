#!/usr/bin/env bash
# What `playtest check` finds may quote a table's cell, and a terminal obeys the escapes and overrides that a cell holds:
# each problem is written to both streams as the log writes it.
set -euo pipefail
playtest=$1
built=$(dirname "$(dirname "$playtest")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check words test: $*" >&2; exit 1; }

# The tool finds its assets beside its own folder: a hard link, where the file system allows one, spares the copy.
mkdir "$work/bin" "$work/assets"
ln "$playtest" "$work/bin/playtest" 2>/dev/null || cp "$playtest" "$work/bin/playtest"
for entry in "$built"/assets/*; do [ "$(basename "$entry")" = tables ] || ln -s "$entry" "$work/assets/"; done
cp -r "$built/assets/tables" "$work/assets/tables"
# A name that no font can draw, which the check quotes.
sed -i $'s/^1001,物品名,金币,/1001,物品名,金币\\xe2\\x80\\xae\\x1b[2J,/' "$work/assets/tables/Multilingual.csv"

if "$work/bin/playtest" check >"$work/out" 2>"$work/err"; then fail "the check passed a name that no font has"; fi
grep -qF 'row 1001, Chinese' "$work/err" || fail "stderr says: $(cat -v "$work/err")"
grep -qF '\u202e' "$work/err" || fail "the override is not written out: $(cat -v "$work/err")"
! grep -q -e $'\e' -e $'\xe2\x80\xae' "$work/err" "$work/out" ||
    fail "the terminal was sent an escape or an override: $(cat -v "$work/err" "$work/out")"
echo "check words test: the check's problems reached the terminal escaped"
