#!/usr/bin/env bash
# A fault that stops the game is logged as well as printed: a player who started it from a menu has no terminal.
# Without a display, so that no window waits for a click (tests/window.sh sees that window).
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "fatal error test: $*" >&2; exit 1; }

# WHAT WORDS [VARIABLE=VALUE...]: the game must stop and say WHAT on stderr and in game.log, and above it the player's
# WORDS, as its window says them.
stops() {
    local what=$1 words="最后的货架无法继续运行。$2"
    shift 2
    if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" SDL_AUDIODRIVER=none timeout 60 \
        "$game" --data-dir "$data" 2>"$data/stderr"; then
        fail "the game went on instead of stopping: $what"
    fi
    grep -A1 "^last-aisle: $words" "$data/stderr" | grep -q "^last-aisle: $what" ||
        fail "stderr says: $(cat "$data/stderr")"
    grep -A1 " E $words" "$data/game.log" | grep -q " E The game stops: $what" ||
        fail "game.log says: $(cat "$data/game.log")"
}

stops "there is no display" "游戏遇到了一个无法继续的问题。"

# This shell stands for the copy that is running.
exec {running}<"$data"
flock -n "$running"
stops "Another copy of the game" "游戏已经打开了。同一个存档文件夹一次只能由一个游戏使用" SDL_VIDEODRIVER=offscreen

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
