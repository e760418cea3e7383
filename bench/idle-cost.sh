#!/usr/bin/env bash
# Prints what the running alarm clock costs while it waits: CPU, context switches per second
# and peak memory, over 20 s in the normal view and 20 s minimized (hidden to the tray where the
# desktop has one; the script says whether the icon was there). Run it inside the test
# desktop session: tests/desktop-session.sh bench/idle-cost.sh build/app/AlarmClock
set -euo pipefail
program=${1:?path to AlarmClock}
seconds=${2:-20}
hz=$(getconf CLK_TCK)

config=$(mktemp -d)
XDG_CONFIG_HOME=$config "$program" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$config"' EXIT
sleep 4 # splash, then the main window

# Whether the program's icon sits in the tray host's panel: the figures are meant with it there.
tray_icon() {
    local panel ids
    panel=$(xwininfo -name panel 2>/dev/null | awk '/Window id:/ {print $4}')
    [[ -n $panel ]] || { echo absent; return; }
    ids=$(xwininfo -tree -id "$panel" | awk '$1 ~ /^0x/ {print $1}')
    for w in $(xdotool search --pid "$pid" 2>/dev/null); do
        if grep -qix "$(printf '0x%x' "$w")" <<<"$ids"; then echo present; return; fi
    done
    echo absent
}
for _ in $(seq 20); do [[ $(tray_icon) == present ]] && break; sleep 0.5; done
echo "tray icon $(tray_icon)"

sample() { # cpu ticks, context switches, of them the voluntary ones (the program sleeping and waking)
    local stat ticks switches voluntary
    stat=$(cut -d' ' -f14,15 "/proc/$pid/stat")
    ticks=$(( ${stat% *} + ${stat#* } ))
    # Every thread's switches: a helper thread woken each second costs as much as the main one.
    switches=$(cat /proc/"$pid"/task/*/status | awk '/ctxt_switches/ {s += $2} END {print s}')
    # The rest are preemptions, which depend on what else the machine is doing.
    voluntary=$(cat /proc/"$pid"/task/*/status | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s}')
    echo "$ticks $switches $voluntary"
}

measure() {
    local label=$1 a b
    a=($(sample))
    sleep "$seconds"
    b=($(sample))
    awk -v l="$label" -v t=$(( b[0] - a[0] )) -v c=$(( b[1] - a[1] )) -v v=$(( b[2] - a[2] )) -v s="$seconds" \
        -v hz="$hz" 'BEGIN { printf "%-12s cpu %.2f %%  context switches (all threads) %.2f /s, of them wake-ups %.2f /s\n",
                             l, 100 * t / hz / s, c / s, v / s }'
}

measure "normal view"
win=
for w in $(xdotool search --onlyvisible --pid "$pid"); do # the main window, not the tray icon
    [[ $(xwininfo -id "$w" | awk '/Width:/ {print $2}') == 347 ]] && win=$w
done
xdotool windowminimize "$win" || true
sleep 1
measure "minimized"
state=$(xwininfo -id "$win" | awk '/Map State/ {print $3}')
echo "main window after minimizing: $([[ $state == IsViewable ]] && echo on screen || echo "off screen ($state)")"
echo "peak RSS $(awk '/VmHWM/ {printf "%.1f MB", $2 / 1024}' "/proc/$pid/status")"
