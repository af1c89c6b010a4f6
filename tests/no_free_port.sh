#!/usr/bin/env bash
# Another user may hold every ephemeral port of the machine. The game must still start and play: its stand-ins then
# listen on a socket in the data folder, and where even that cannot be had, the services are unavailable as when the
# network is down. Each case runs in a network namespace of its own, so that nothing else on the machine is disturbed.
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "no free port test: $*" >&2; exit 1; }

if ! unshare -rn true 2>/dev/null; then
    echo "no free port test: skipped, as this machine gives no user a network namespace of their own"
    exit 77
fi

cat >"$work/held.sh" <<'INNER'
# Inside the namespace: one ephemeral port, held by a listener, and then the command. With $spare set, one more is
# left free, which the stand-ins take, so that no client has one to connect from.
echo "40000 $((40000 + ${spare:-0}))" >/proc/sys/net/ipv4/ip_local_port_range
ip link set lo up
python3 -c '
import socket, time
held = socket.socket()
held.bind(("127.0.0.1", 0))
held.listen()
print("held", flush=True)
time.sleep(3600)' >"$work/held" &
holder=$!
until [ -s "$work/held" ]; do sleep 0.1; done
status=0
"$@" || status=$?
kill "$holder"
exit "$status"
INNER

cat >"$work/login.play" <<'INNER'
until PrivacyAgreementView
wait 1
tap PrivacyAgreementView/Btn_OK
wait 1
tap BtnLogin
until FirstGameView1
INNER

cat >"$work/offline.play" <<'INNER'
until PrivacyAgreementView
wait 1
tap PrivacyAgreementView/Btn_OK
wait 2
tap BtnLogin
expect 检查实名信息
INNER

held() { rm -f "$work/held"; work=$work spare=${spare:-0} unshare -rn bash "$work/held.sh" "$@"; }

# Every ephemeral port taken: the maker's login and the account server answer through the socket.
data=$work/ports_held
held "$playtest" --data-dir "$data" --seed 1 script "$work/login.play" >"$work/out" 2>&1 || fail "with every port held: $(tail -3 "$work/out")"
grep -q 'stand-ins.invalid' "$data/game.log" || fail "the stand-ins did not answer through their socket"

# Every port but one: the stand-ins could listen on it, but nothing could connect to them there.
data=$work/one_port_left
spare=1 held "$playtest" --data-dir "$data" --seed 1 script "$work/login.play" >"$work/out" 2>&1 ||
    fail "with one port left: $(tail -3 "$work/out")"
grep -q 'stand-ins.invalid' "$data/game.log" || fail "with one port left, the stand-ins did not use their socket"

# No port, and a data folder too deep for a socket's name: the services are unavailable, and the game plays.
data=$work/$(printf 'deep%.0s' {1..30})
held "$playtest" --data-dir "$data" --seed 1 script "$work/offline.play" >"$work/out" 2>&1 ||
    fail "offline, the title screen: $(tail -3 "$work/out")"
grep -q 'W The local services are unavailable' "$data/game.log" || fail "game.log does not say the services are out"
held "$playtest" --data-dir "$data.no_sdk" --no-sdk --seed 1 script "$(dirname "$0")/play/title.play" >"$work/out" 2>&1 ||
    fail "offline under --no-sdk: $(tail -3 "$work/out")"
echo "no free port test: the game played with every port held, and without any"
