#!/usr/bin/env bash
# A fault that stops the game is logged as well as printed: a player who started it from a menu has no terminal.
# Without a display, so that no window waits for a click (tests/window.sh sees that window).
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "fatal error test: $*" >&2; exit 1; }

stops() {  # WHAT [VARIABLE=VALUE...]: the game must stop and say WHAT on stderr and in game.log
    local what=$1
    shift
    if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" SDL_AUDIODRIVER=none timeout 60 \
        "$game" --data-dir "$data" 2>"$data/stderr"; then
        fail "the game went on instead of stopping: $what"
    fi
    grep -q "^last-aisle: $what" "$data/stderr" || fail "stderr says: $(cat "$data/stderr")"
    grep -q " E The game stops: $what" "$data/game.log" || fail "game.log says: $(cat "$data/game.log")"
}

stops "there is no display"

# This shell stands for the copy that is running.
exec {running}<"$data"
flock -n "$running"
stops "Another copy of the game" SDL_VIDEODRIVER=offscreen

# A reason that quotes a name is escaped on the terminal as in the log: an escape sequence there could clear the screen,
# and an override could reorder the line.
folder=$data/$'clear\e[2J\xe2\x80\xaeend'
mkdir "$folder"
exec {held}<"$folder"
flock -n "$held"
if SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none timeout 60 "$game" --data-dir "$folder" 2>"$data/stderr"; then
    fail "the game went on beside another copy"
fi
grep -qF 'clear\x1b[2J\u202eend' "$data/stderr" || fail "stderr says: $(cat -v "$data/stderr")"
! grep -q -e $'\e' -e $'\xe2\x80\xae' "$data/stderr" || fail "the terminal was sent an escape or an override: $(cat -v "$data/stderr")"
echo "fatal error test: both stops were logged, and the terminal was sent no control"
