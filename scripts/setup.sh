#!/usr/bin/env bash
# Installs the Debian packages the build needs; with "--test" also those the tests need.
# Does nothing when everything is there already.
set -euo pipefail

build_pkgs=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev libgif-dev libsqlite3-dev
            gstreamer1.0-plugins-base gstreamer1.0-plugins-good xdg-utils fonts-liberation2)
# X server, window manager, tray host, sound server with a null sink and a session bus, so the
# tests can show real windows and play real sound on a machine without a desktop.
test_pkgs=(xvfb xauth openbox trayer dbus dbus-x11 pulseaudio pulseaudio-utils fonts-dejavu-core
           imagemagick xdotool x11-utils)
# The daylight-saving tests run the clock through real zones' changes (Europe/Berlin).
test_pkgs+=(tzdata)

pkgs=("${build_pkgs[@]}")
if [[ "${1:-}" == "--test" ]]; then
    pkgs+=("${test_pkgs[@]}")
fi

missing=()
for p in "${pkgs[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
