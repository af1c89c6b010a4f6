#!/usr/bin/env bash
# Whatever asks the running game to end, a closed terminal included, ends it as closing its window does: with its exit
# save and a status of 0. The window is drawn offscreen, so no display is needed.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'kill "${running:-}" 2>/dev/null || true; rm -rf "$data"' EXIT
fail() { echo "quit signal test: $*" >&2; exit 1; }

for signal in TERM INT HUP QUIT USR1; do
    rm -f "$data/game.log"
    # A shell starts a job without job control ignoring SIGINT and SIGQUIT. What the video and sound drivers keep at
    # the end is theirs.
    env --default-signal=INT,QUIT ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none \
        "$game" --no-sdk --data-dir "$data" 2>"$data/stderr" &
    running=$!
    for _ in $(seq 120); do
        grep -qs 开始加载场景 "$data/game.log" && break
        sleep 0.25
    done
    sleep 1
    kill -s "$signal" "$running"
    status=0
    wait "$running" || status=$?
    running=
    ((status == 0)) || fail "SIG$signal ended the game with status $status: $(cat "$data/stderr")"
done
echo "quit signal test: every signal that ends the game ended it cleanly"
