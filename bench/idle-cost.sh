#!/usr/bin/env bash
# Prints what the running alarm clock costs while it waits: CPU, context switches per second
# and memory, over 20 s in the normal view and 20 s minimized (hidden to the tray where the
# desktop has one; the script says whether the icon was there), with reminders set for the next
# days. Memory at rest is split into private (anonymous) and file-backed, with the largest
# mappings. Then a beep alarm rings (its message waits, unanswered): the sound server's wake-ups
# while the message waits after the beep, and the clock's memory and threads 60 s after it
# (AFTER_RING_SECONDS), against those before the first ring. Run it inside the test desktop session:
#     tests/desktop-session.sh bench/idle-cost.sh build/app/AlarmClock
set -euo pipefail
program=${1:?path to AlarmClock}
seconds=${2:-20}
hz=$(getconf CLK_TCK)

config=$(mktemp -d)
# Reminders in the coming days, in ISO dates (read whatever the locale).
folder="$config/Zorvane/Zorvane Alarm Clock"
mkdir -p "$folder"
for days in 1 2 3; do printf '"7:00:00 AM|%s|Reminder %s"\r\n' "$(date -d "+$days day" +%F)" "$days"; done \
    >"$folder/rmd.ini"
XDG_CONFIG_HOME=$config "$program" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$config"' EXIT
sleep "${SETTLE_SECONDS:-20}" # the splash, the main window, then start-up settles (15 s)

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
awk '/^Rss:/ {r = $2} /^Anonymous:/ {a = $2}
     END {printf "RSS at rest %.1f MB: private (anonymous) %.1f MB, file-backed %.1f MB\n", r / 1024, a / 1024, (r - a) / 1024}' \
    "/proc/$pid/smaps_rollup"
echo "largest mappings (RSS kB, of it anonymous kB):"
awk '/^[0-9a-f]+-[0-9a-f]+ / {name = (NF >= 6) ? $6 : "[anonymous]"; sub(/.*\//, "", name); next}
     /^Rss:/ {rss[name] += $2} /^Anonymous:/ {anon[name] += $2}
     END {for (n in rss) printf "%8d %8d  %s\n", rss[n], anon[n], n}' "/proc/$pid/smaps" | sort -rn | head -"${MAPPINGS:-15}"

# After the first ring. The sound server of this session (the desktop session starts its own).
pulse=
for p in $(pgrep -x pulseaudio || true); do
    if tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-}"; then pulse=$p; fi
done
at_rest() {
    awk -v t="$(ls "/proc/$pid/task" | wc -l)" '/^Rss:/ {r = $2} /^Anonymous:/ {a = $2}
        END {printf "RSS %.1f MB, private (anonymous) %.1f MB, %d threads\n", r / 1024, a / 1024, t}' \
        "/proc/$pid/smaps_rollup"
}
heavy() { # the libraries of a sound or a fetch, mapped into the clock
    grep -oE 'libQt6Multimedia|libQt6Network|libgst[a-z]*-1.0|libpulse|libgssapi|libproxy' "/proc/$pid/maps" |
        sort -u | tr '\n' ' '
}
echo "before the first ring: $(at_rest); heavy libraries: $(heavy)"
due_at=$(( $(date +%s) + 8 ))
XDG_CONFIG_HOME=$config "$program" --alarm "$(date -d "@$due_at" +%H:%M:%S)" --beep --message "Cost" --alarm-on \
    >/dev/null 2>&1
sleep 10 # it rings at its second; the beep lasts 0.4 s
echo "after the ring, its message waiting: $(at_rest); heavy libraries: $(heavy)"
if [[ -n $pulse ]]; then
    switches() { cat /proc/"$pulse"/task/*/status | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s}'; }
    a=$(switches)
    sleep 10
    b=$(switches)
    echo "sound server while the message waits after its beep: $(awk -v d=$((b - a)) 'BEGIN {printf "%.1f", d / 10}') wake-ups/s" \
        "(sound streams open: $(pactl list short sink-inputs | wc -l))"
fi
measure "message waits"
after=${AFTER_RING_SECONDS:-60}
left=$(( due_at + after - $(date +%s) ))
(( left > 0 )) && sleep "$left"
echo "$after s after the last sound, its message still waiting: $(at_rest); heavy libraries: $(heavy)"
XDG_CONFIG_HOME=$config "$program" --stop >/dev/null 2>&1
sleep 20
echo "20 s after the message was answered: $(at_rest)"
