#!/usr/bin/env bash
# Plays the part of a desktop player under a window manager: the window comes back where it was left, its title reads
# right on an old taskbar, and however it goes away, closed, destroyed or cut off from the display, the game makes its
# exit save and says why. Needs a display (.ci/run gives it Xvfb); starts openbox where no window manager runs.
set -euo pipefail
# The title is read back in Chinese, which the X tools print only in a UTF-8 locale; this one is built in.
export LC_ALL=C.UTF-8
bin=${1:-build/release/bin}
data=$(mktemp -d)
trap 'kill "${game:-}" "${manager:-}" 2>/dev/null || true; rm -rf "$data"' EXIT
fail() { echo "desktop test: $*" >&2; exit 1; }

if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; then
    openbox >/dev/null 2>&1 &
    manager=$!
    for _ in $(seq 40); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
        sleep 0.25
    done
fi

start() {
    SDL_AUDIODRIVER=none "$bin/last-aisle" --no-sdk --data-dir "$data" 2>"$data/stderr" &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | head -n 1)
    sleep 1
}
place() { xwininfo -id "$window" | sed -nE 's/^ *(Absolute upper-left [XY]|Width|Height): *(-?[0-9]+)$/\2/p' | paste -sd ' '; }
ended() {
    local status=0
    wait "$game" || status=$?
    game=
    ((status == 0)) || fail "$1 ended the game with status $status: $(cat "$data/stderr")"
    grep -q "I The game ends: $2" "$data/game.log" || fail "the log does not say that $2"
    [[ ! -s $data/stderr ]] || fail "the terminal was not quiet after $1: $(cat "$data/stderr")"
}

start
[[ $(xprop -id "$window" WM_NAME) == 'WM_NAME(UTF8_STRING) = "最后的货架"' ]] || fail "$(xprop -id "$window" WM_NAME)"
if grep -qE '^\S+ \S+ I $' "$data/game.log"; then fail "the log has an empty line"; fi
xdotool windowsize --sync "$window" 700 900 windowmove --sync "$window" 50 50
sleep 1
left=$(place)
kill -TERM "$game"
ended SIGTERM "SIGTERM asked it to"

start
[[ $(place) == "$left" ]] || fail "the window left at $left came back at $(place)"
xdotool windowclose "$window"
ended "a window destroyed from outside" "the window was destroyed from outside"

# Minimised, it draws nothing, so only the display's word that the window is gone tells it.
start
xdotool windowminimize --sync "$window"
xdotool windowclose "$window"
ended "a minimised window destroyed from outside" "the window was destroyed from outside"

start
xkill -id "$window" >/dev/null
ended xkill "the connection to the display was lost"
echo "desktop test: the window came back where it was left, and every way it went ended the game cleanly"
