#!/usr/bin/env bash
# Starts the real game in a window and clicks into it at two window sizes. Needs a display (.ci/run gives it Xvfb).
set -euo pipefail
bin=${1:-build/release/bin}
data=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$data"' EXIT
fail() { echo "window test: $*" >&2; exit 1; }

# The game logs every press of the records button, so the log tells whether a click landed on it.
centre=$(echo controls | "$bin/playtest" script - --no-sdk | sed -E 's/.*\/Btn_Stats","x":(-?[0-9]+),"y":(-?[0-9]+).*/\1 \2/')
read -r x y <<<"$centre"

for size in "400 900" "1100 600"; do
    read -r width height <<<"$size"
    rm -f "$data/game.log"
    SDL_AUDIODRIVER=none "$bin/last-aisle" --no-sdk --data-dir "$data" 2>"$data/stderr" &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | head -n 1)
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$width" "$height"
    # The canvas is 1080 by 2200, as large as fits, centred, with y up.
    scale=$((width * 1000 / 1080 < height * 1000 / 2200 ? width * 1000 / 1080 : height * 1000 / 2200))
    for _ in $(seq 60); do
        xdotool mousemove --window "$window" $((width / 2 + x * scale / 1000)) $((height / 2 - y * scale / 1000)) click 1
        sleep 0.5
        if grep -qs 点击记录 "$data/game.log"; then break; fi
    done
    kill -TERM "$game"
    wait "$game" || fail "the game did not quit cleanly"
    grep -q 点击记录 "$data/game.log" || fail "no click reached the button at ${width}x$height"
    [[ ! -s $data/stderr ]] || fail "the terminal was not quiet: $(cat "$data/stderr")"
done

# What stops the game is shown in a window too, which waits to be closed: here a second copy on the same data folder.
exec {running}<"$data"
flock -n "$running"
box_shown() {
    for _ in $(seq 60); do
        box=$(xwininfo -root -tree | sed -nE 's/^ *(0x[0-9a-f]+) "最后的货架：出错了".*/\1/p')
        [[ -z $box ]] || return 0
        sleep 0.5
    done
    fail "no window said that the game stopped"
}
# The window goes with the game that showed it, as when a session ends.
SDL_AUDIODRIVER=none "$bin/last-aisle" --data-dir "$data" 2>"$data/stderr" &
game=$!
box_shown
kill -TERM "$game"
wait "$game" || true
for _ in $(seq 20); do
    xwininfo -root -tree | grep -q '"最后的货架：出错了"' || break
    sleep 0.5
done
xwininfo -root -tree | grep -q '"最后的货架：出错了"' && fail "the window that said why the game stopped outlived the game"

SDL_AUDIODRIVER=none "$bin/last-aisle" --data-dir "$data" 2>"$data/stderr" &
game=$!
box_shown
grep -q "E The game stops: Another copy" "$data/game.log" || fail "the log does not say why the game stopped"
xdotool key --window "$box" Return 2>/dev/null
for _ in $(seq 20); do kill -0 "$game" 2>/dev/null && sleep 0.5; done
kill -0 "$game" 2>/dev/null && fail "the window that said why the game stopped did not close"
if wait "$game"; then fail "a second copy of the game went on"; fi
exec {running}<&-

if message=$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin/last-aisle" --data-dir "$data" 2>&1) || [[ $message != *display* ]]; then
    fail "without a display it should stop and say so, but said: $message"
fi
echo "window test: clicks landed at both sizes, and a fault that stops the game was shown"
