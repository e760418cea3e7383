#!/usr/bin/env bash
# Saves pictures of the running program in each skin, for a person to look at: the main
# window, the File drop-down and the Options window, as the desktop shows them, and the keyboard
# focus in the main and Options windows.
# Usage: scripts/screenshots.sh [build folder, default build-dev] [output folder, default <build>/screenshots]
#        scripts/screenshots.sh --readme [build folder]   the README's picture, docs/main-window.png:
#        the main window alone in the default skin, with an alarm set.
set -euo pipefail
cd "$(dirname "$0")/.."
# Inside the session: waits for the program's main window (the splash hands over to it after
# 2.2 s) and prints its id.
main_window='main_window() {
    local window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$1" --name "Zorvane Alarm Clock" 2>/dev/null | head -n1 || true)
        [[ -n "$window" ]] && [[ "$(xwininfo -id "$window" | sed -n "s/.*Width: //p")" == 347 ]] && break
        sleep 0.1
    done
    echo "$window"
}
'
if [[ ${1:-} == --readme ]]; then
    build=${2:-build-dev}
    cmake --build "$build" --target AlarmClock zac_artwork >/dev/null
    export ZAC_SHOTS_PROGRAM="$(realpath "$build/app/AlarmClock")" ZAC_SHOTS_OUT="$PWD/docs/main-window.png"
    tests/desktop-session.sh bash -euo pipefail -c "$main_window"'
    config=$(mktemp -d)
    export XDG_CONFIG_HOME="$config"
    LANG=en_US.UTF-8 "$ZAC_SHOTS_PROGRAM" &
    pid=$!
    window=$(main_window "$pid")
    "$ZAC_SHOTS_PROGRAM" --alarm 6:45 --frequency Weekdays --message "Time to get up" --beep --alarm-on
    sleep 1.2 # one tick of the clock
    import -window "$window" "$ZAC_SHOTS_OUT"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$config"
    '
    echo "$ZAC_SHOTS_OUT"
    exit 0
fi
build=${1:-build-dev}
out=$(realpath -m "${2:-$build/screenshots}")
cmake --build "$build" --target AlarmClock zac_artwork >/dev/null
mkdir -p "$out"
program=$(realpath "$build/app/AlarmClock")

export ZAC_SHOTS_PROGRAM="$program" ZAC_SHOTS_OUT="$out"
tests/desktop-session.sh bash -euo pipefail -c "$main_window"'
for skin in 0 1 2; do
    config=$(mktemp -d)
    mkdir -p "$config/Zorvane/Zorvane Alarm Clock"
    printf "2\r\n%s\r\n" "$skin" >"$config/Zorvane/Zorvane Alarm Clock/settings.ini"
    XDG_CONFIG_HOME="$config" "$ZAC_SHOTS_PROGRAM" &
    pid=$!
    window=$(main_window "$pid")
    sleep 1.2 # one tick of the clock
    import -window root "$ZAC_SHOTS_OUT/skin$skin-main.png"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The keyboard focus frame over the second tool picture (the strip has five captions).
    xdotool windowactivate --sync "$window" key Tab Tab Tab Tab Tab Tab
    sleep 0.3
    import -window root "$ZAC_SHOTS_OUT/skin$skin-focus.png"
    # "File" on the menu strip opens the drop-down; the bell in the tool row opens Options.
    xdotool mousemove $((X + 14)) $((Y + 30)) click 1
    sleep 0.5
    import -window root "$ZAC_SHOTS_OUT/skin$skin-filemenu.png"
    xdotool mousemove $((X + 200)) $((Y + 220)) click 1
    sleep 0.3
    xdotool mousemove $((X + 20)) $((Y + 62)) click 1
    sleep 1.5
    import -window root "$ZAC_SHOTS_OUT/skin$skin-options.png"
    # Tab from the Preferences tab to the close button and along the row of tabs to Action.
    xdotool key Tab Tab Tab
    sleep 0.3
    import -window root "$ZAC_SHOTS_OUT/skin$skin-options-focus.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$config"
done
'
ls "$out"/skin*.png
