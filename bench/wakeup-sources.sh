#!/usr/bin/env bash
# Lists what wakes the running alarm clock: every thread is traced with strace for a while in the
# normal view and then hidden in the tray, and each wait that really slept (a poll, epoll or
# futex call that took a millisecond or more) is counted by thread, beside the re-arms of the
# ticker's wall-clock timer. Run it inside the test desktop session:
#     tests/desktop-session.sh bench/wakeup-sources.sh build/app/AlarmClock [seconds]
set -euo pipefail
program=${1:?path to AlarmClock}
seconds=${2:-20}
command -v strace >/dev/null || { echo "strace is not installed (apt-get install strace)" >&2; exit 1; }

config=$(mktemp -d)
log=$(mktemp)
XDG_CONFIG_HOME=$config "$program" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$config" "$log"' EXIT
sleep "${SETTLE_SECONDS:-20}" # start-up has settled after 15 s

trace() {
    local label=$1 tids
    tids=$(ls "/proc/$pid/task" | sed 's/^/-p /')
    # shellcheck disable=SC2086
    timeout "$seconds" strace -qq -T -e trace=poll,ppoll,epoll_wait,futex,timerfd_settime -o "$log" $tids || true
    echo "$label, over $seconds s: wake-ups by thread (thread: waits that slept, timer re-arms)"
    for task in /proc/"$pid"/task/*; do
        local tid name waits arms
        tid=${task##*/}
        name=$(cat "$task/comm")
        waits=$({ grep -E "^$tid +(<\.\.\. )?(poll|ppoll|epoll_wait|futex)" "$log" || true; } |
            { grep -oE '<[0-9]+\.[0-9]+>$' || true; } | tr -d '<>' | awk '$1 >= 0.001 {n++} END {print n + 0}')
        arms=$(grep -cE "^$tid +timerfd_settime" "$log" || true)
        printf '  %-18s %5d  %4d\n' "$name" "$waits" "$arms"
    done
}

trace "normal view"
win=
for w in $(xdotool search --onlyvisible --pid "$pid"); do
    [[ $(xwininfo -id "$w" | awk '/Width:/ {print $2}') == 347 ]] && win=$w
done
xdotool windowminimize "$win" || true
sleep 2
trace "hidden in the tray"
