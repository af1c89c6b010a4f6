#!/usr/bin/env bash
# Starts the real game in a window and clicks into it at two window sizes, then stops it and looks at the window that
# says why. On a display of its own that has none of the X server's core fonts but those built into it, as on a machine
# without any font packages for X: whatever the window says must be drawn with the game's own fonts.
set -euo pipefail
# The windows are found by their Chinese titles, which the X tools print only in a UTF-8 locale; this one is built in.
export LC_ALL=C.UTF-8
if [[ -z ${WINDOW_TEST_DISPLAY:-} ]]; then
    exec env WINDOW_TEST_DISPLAY=1 xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -fp built-ins' \
        "$0" "$@"
fi
bin=${1:-build/release/bin}
data=$(mktemp -d)
trap 'kill "${game:-}" "${first:-}" "${manager:-}" "${tiny:-}" 2>/dev/null || true; rm -rf "$data"' EXIT
fail() { echo "window test: $*" >&2; exit 1; }

# How many colours a window shows. Anti-aliased text and shapes give hundreds; the core fonts' text, a handful.
colours() {
    xwd -silent -id "$1" | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
header = struct.unpack(">25I", data[:100])
size, width, height, bits, line, entries = (header[i] for i in (0, 4, 5, 11, 12, 19))
pixels, step = data[size + 12 * entries:], bits // 8
print(len({pixels[y * line + x * step:y * line + x * step + step] for y in range(height) for x in range(width)}))'
}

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
# Not grep -q, which would stop reading and end xwininfo with SIGPIPE: under pipefail that reads as no window.
box_there() { xwininfo -root -tree | grep '"最后的货架：出错了"' >/dev/null; }
box_gone() {
    for _ in $(seq 20); do
        box_there || return 0
        sleep 0.5
    done
    return 1
}
# The window goes with the game that showed it, as when a session ends.
SDL_AUDIODRIVER=none "$bin/last-aisle" --data-dir "$data" 2>"$data/stderr" &
game=$!
box_shown
sleep 1
shown=$(colours "$box")
((shown >= 500)) || fail "the window that said why the game stopped was not drawn in the game's fonts: $shown colours"
kill -TERM "$game"
wait "$game" || true
box_gone || fail "the window that said why the game stopped outlived the game"

SDL_AUDIODRIVER=none "$bin/last-aisle" --data-dir "$data" 2>"$data/stderr" &
game=$!
box_shown
grep -q "E The game stops: Another copy" "$data/game.log" || fail "the log does not say why the game stopped"
# Read for a moment, as no key closes it in its first second.
sleep 1.5
xdotool key --window "$box" Return 2>/dev/null || true
for _ in $(seq 20); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.5
done
kill -0 "$game" 2>/dev/null && fail "the window that said why the game stopped did not close"
if wait "$game"; then fail "a second copy of the game went on"; fi

# On a screen too small for it, of a display of its own, the window is drawn smaller so that all of it is on the screen.
Xvfb -displayfd 3 -screen 0 640x360x24 -fp built-ins -nolisten tcp 3>"$data/small" 2>/dev/null &
tiny=$!
for _ in $(seq 20); do
    [[ -s $data/small ]] && break
    sleep 0.25
done
small=:$(cat "$data/small")
DISPLAY=$small SDL_AUDIODRIVER=none "$bin/last-aisle" --data-dir "$data" 2>/dev/null &
game=$!
DISPLAY=$small box_shown
read -r left top width height <<<"$(DISPLAY=$small xwininfo -id "$box" |
    sed -nE 's/^ *(Absolute upper-left [XY]|Width|Height): +(-?[0-9]+)/\2/p' | tr '\n' ' ')"
((left >= 0 && top >= 0 && left + width <= 640 && top + height <= 360)) ||
    fail "the window that said why the game stopped went off a small screen: ${width}x$height at $left,$top"
kill -TERM "$game"
wait "$game" || true
kill "$tiny"
exec {running}<&-

# A second copy brings the one that is open to the front, even from the taskbar, and leaves it be. That takes a window
# manager, as every desktop has.
openbox --config-file /dev/null >/dev/null 2>&1 &
manager=$!

# Started by an Enter held down until the window has the focus and the display repeats the key into it, the window
# stays for its release, and closes by Escape.
exec {running}<"$data"
# The window of the copy before may take a moment to go, and with it the lock that it was handed.
flock -w 10 "$running"
xdotool keydown Return
SDL_AUDIODRIVER=none "$bin/last-aisle" --data-dir "$data" 2>/dev/null &
game=$!
box_shown
sleep 1
xdotool keyup Return
sleep 1
box_there || fail "the Enter held down to start the game closed the window"
xdotool key Escape
box_gone || fail "Escape did not close the window that said why the game stopped"
if wait "$game"; then fail "a second copy of the game went on"; fi
exec {running}<&-

SDL_AUDIODRIVER=none "$bin/last-aisle" --no-sdk --data-dir "$data" 2>"$data/stderr" &
first=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$first" | head -n 1)
sleep 1
xdotool windowminimize --sync "$window"
SDL_AUDIODRIVER=none "$bin/last-aisle" --data-dir "$data" 2>/dev/null &
game=$!
box_shown
for _ in $(seq 10); do
    xwininfo -id "$window" | grep -q "Map State: IsViewable" && break
    sleep 0.5
done
xwininfo -id "$window" | grep -q "Map State: IsViewable" || fail "a second copy left the open one minimised"
# Its button closes it, as the player would: its middle lies 64 pixels above the window's bottom edge.
read -r width height <<<"$(xwininfo -id "$box" | sed -nE 's/^ *(Width|Height): ([0-9]+)/\2/p' | tr '\n' ' ')"
for _ in $(seq 10); do
    xdotool mousemove --window "$box" $((width / 2)) $((height - 64)) click 1 2>/dev/null || true
    box_gone && break
done
box_gone || fail "the button of the window that said why the game stopped did not close it"
if wait "$game"; then fail "a second copy of the game went on"; fi
kill -0 "$first" 2>/dev/null || fail "the copy that was open ended when a second one stopped"
kill -TERM "$first"
wait "$first" || fail "the copy that was open did not quit cleanly after a second one stopped"
[[ ! -s $data/stderr ]] || fail "the copy that was open was not quiet: $(cat "$data/stderr")"
kill "$manager"

if message=$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin/last-aisle" --data-dir "$data" 2>&1) || [[ $message != *display* ]]; then
    fail "without a display it should stop and say so, but said: $message"
fi
echo "window test: clicks landed at both sizes; a fault that stops the game was shown, in $shown colours, and brought the open copy to the front"
