#!/usr/bin/env bash
# Installs the Debian packages the build needs; with "--test" also those the tests need, with
# "--fuzz" also those the fuzz targets need.
# Does nothing when everything is there already. "--list" (with or without "--test") only
# prints the packages, one per line: the README points here rather than keeping a copy.
set -euo pipefail

# Compiler, Qt, SQLite and giflib (the build draws the skin pictures with it); GStreamer's base
# and good plugins, which Qt Multimedia needs to play wav and mp3 on Debian; xdg-utils, which
# hands web addresses and documents to the desktop; Liberation Sans, the font the skinned
# windows are laid out for (DejaVu, Debian's default, is wider and makes the captions collide);
# libical, which reads and writes the iCalendar files reminders are imported from and exported to;
# Qt's Linguist tools, with which the build makes the German and French translations, and Qt's own
# translations, so the file chooser, the command line's help and its errors speak the user's
# language too; ccache,
# the compiler cache that makes a second build quick, and lld, which links far faster than the
# default linker (the build uses both where they are installed).
build_pkgs=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev libgif-dev libsqlite3-dev
            gstreamer1.0-plugins-base gstreamer1.0-plugins-good xdg-utils fonts-liberation2 libical-dev
            qt6-tools-dev qt6-l10n-tools qt6-translations-l10n ccache lld)
# X server, window manager, tray host, sound server with a null sink and a session bus, so the
# tests can show real windows and play real sound on a machine without a desktop; the zone
# files, which the daylight-saving tests need; clang-format for the format check; the validators
# of desktop entries and AppStream metainfo, and dpkg-dev and file, with which CPack finds the
# Debian package's library dependencies, for the install test; GLib's gio, which starts the
# autostart entry the way a desktop would; at-spi2-core, the desktop's accessibility
# bus and registry, through which the screen-reader test reads the windows; xmllint and polkit's
# document type, against which the install test checks the wake helper's polkit action.
test_pkgs=(xvfb xauth openbox trayer dbus dbus-x11 pulseaudio pulseaudio-utils fonts-dejavu-core
           imagemagick xdotool x11-utils tzdata clang-format desktop-file-utils appstream dpkg-dev file
           libglib2.0-bin at-spi2-core libxml2-utils polkitd)
# clang with its libFuzzer and sanitizer runtimes, for the fuzz targets (scripts/fuzz.sh).
fuzz_pkgs=(clang libclang-rt-14-dev)

with_tests=0
with_fuzz=0
list_only=0
for arg in "$@"; do
    case "$arg" in
    --test) with_tests=1 ;;
    --fuzz) with_fuzz=1 ;;
    --list) list_only=1 ;;
    *)
        echo "usage: scripts/setup.sh [--test] [--fuzz] [--list]" >&2
        exit 2
        ;;
    esac
done

pkgs=("${build_pkgs[@]}")
if ((with_tests)); then
    pkgs+=("${test_pkgs[@]}")
fi
if ((with_fuzz)); then
    pkgs+=("${fuzz_pkgs[@]}")
fi
if ((list_only)); then
    printf '%s\n' "${pkgs[@]}"
    exit 0
fi

missing=()
for p in "${pkgs[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    cat >&2 <<MSG
scripts/setup.sh: these packages are missing: ${missing[*]}
Installing them needs root, and this user is not root and has no sudo. Either run this script
as root, or ask an administrator to run:
    apt-get install ${missing[*]}
MSG
    exit 1
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
