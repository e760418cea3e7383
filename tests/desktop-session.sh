#!/usr/bin/env bash
# Runs a command inside a private desktop session: an X server (Xvfb), a window manager
# (openbox), a tray host (trayer), a PulseAudio server with only a null sink, and a D-Bus
# session bus. Everything started here is stopped by process id when the command ends.
# When one of them does not start, the command is not run: the script prints that service's
# log and fails, so a broken session can never pass for a green test run.
set -uo pipefail

work=$(mktemp -d /tmp/zac-session.XXXXXX)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# did_not_start <service> <log file> <what was missing>
did_not_start() {
    echo "desktop-session.sh: $1 did not start ($3). Its log, $2:" >&2
    if [[ -s "$2" ]]; then sed 's/^/    /' "$2" >&2; else echo "    (empty)" >&2; fi
    exit 1
}

# wait_for <pid> <command...>: true once the command succeeds; false when the process has
# ended or thirty seconds have passed (a loaded machine can be slow).
wait_for() {
    local pid=$1
    shift
    for _ in $(seq 300); do
        "$@" >/dev/null 2>&1 && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

for tool in Xvfb xdpyinfo xwininfo xprop openbox trayer dbus-launch dbus-send pulseaudio pactl; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "desktop-session.sh: $tool is not installed (scripts/setup.sh --test installs it)" >&2
        exit 1
    fi
done

export XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$work/config"
export HOME="$work/home"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"

# Xvfb picks a free display number itself and writes it to fd 3, so two sessions started at
# the same moment never share one server. -noreset: by default the server resets when its last
# client leaves, and a client connecting during that reset (the window manager, right after the
# readiness probe below disconnects) is refused.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
pids+=($xvfb)
wait_for $xvfb test -s "$work/display" || did_not_start "the X server (Xvfb)" "$work/xvfb.log" "no display number"
export DISPLAY=":$(head -n1 "$work/display")"
wait_for $xvfb xdpyinfo || did_not_start "the X server (Xvfb)" "$work/xvfb.log" "no display $DISPLAY"

if ! dbus-launch --sh-syntax >"$work/dbus.env" 2>"$work/dbus.log"; then
    did_not_start "the session bus (dbus-launch)" "$work/dbus.log" "dbus-launch failed"
fi
eval "$(cat "$work/dbus.env")"
pids+=("$DBUS_SESSION_BUS_PID")
wait_for "$DBUS_SESSION_BUS_PID" dbus-send --session --print-reply --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.GetId ||
    did_not_start "the session bus (dbus-daemon)" "$work/dbus.log" "no answer on $DBUS_SESSION_BUS_ADDRESS"

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# A window manager announces itself on the root window.
wait_for $! bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    did_not_start "the window manager (openbox)" "$work/openbox.log" "no _NET_SUPPORTING_WM_CHECK"

trayer --edge top --align right --widthtype pixel --width 120 --height 24 >"$work/trayer.log" 2>&1 &
pids+=($!)
# The tray host must be mapped before a program asks whether a tray exists.
wait_for $! bash -c 'xwininfo -root -tree | grep -qi panel' ||
    did_not_start "the tray host (trayer)" "$work/trayer.log" "its panel was never mapped"

pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
    -L "module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pulse/native" \
    -L "module-null-sink sink_name=nullsink" >"$work/pulse.log" 2>&1 &
pids+=($!)
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
wait_for $! bash -c 'pactl list short sinks | grep -q nullsink' ||
    did_not_start "the sound server (PulseAudio)" "$work/pulse.log" "no null sink named nullsink"

"$@"
status=$?
exit $status
