#!/usr/bin/env bash
# The grid is empty at every nightfall, and the first waits leave a newcomer the time to read the screen. One who reads
# for 40 s on the first night alone and then puts down one person every 3 s, taking them as the roster shows them, holds
# it, also when they fight early as soon as the first day opens; one who reads for 25 s holds the first five nights.
# Every window, the buff cards, the day's events and the paper among them, is read for 5 s before it is answered.
# The seeds are ones that fell, or nearly, when the monsters came sooner; a minute with nobody on the grid still loses the shop.
set -euo pipefail
playtest=$1
failed=0

reaches() {  # DAY HESITATE SEED [DAYS [OPTION...]]: the run plays to DAYS (DAY if not given), and must get to day DAY
    local day=$1 hesitate=$2 seed=$3 days=${4:-$1} got
    shift $(($# < 4 ? $# : 4))
    got=$("$playtest" auto --player careful --days "$days" --hesitate "$hesitate" --pace 3 --read 5 --seed "$seed" "$@" |
        tail -n 1 | sed 's/.*"days":\([0-9]*\).*/\1/')
    if [[ $got != "$day" ]]; then
        echo "first nights: seed $seed, reading for $hesitate s $*, got to day $got, not $day" >&2
        failed=1
    fi
}

for seed in 1 2 3; do reaches 2 40 "$seed"; done
for seed in 5 26; do reaches 2 40 "$seed" 2 --fight-early; done
for seed in 1 25; do reaches 6 25 "$seed"; done
reaches 1 60 1 2
((failed)) && exit 1
echo "first nights: held and fell as they should"
