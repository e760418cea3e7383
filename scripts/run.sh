#!/usr/bin/env bash
# Installs what is missing, builds the alarm clock and starts it. Says what it is doing at each
# step (the first build takes a few minutes) and where the program it starts is.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "scripts/run.sh: checking the packages the build needs (scripts/setup.sh)"
scripts/setup.sh
# The compiler cache (ccache, which setup.sh installs and CMake picks up) makes a rebuild quick;
# the base folder lets clones side by side share it.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}" CCACHE_NOHASHDIR=1
echo "scripts/run.sh: configuring build/"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAC_BUILD_TESTS=OFF >/dev/null
echo "scripts/run.sh: building build/ (the first time takes a few minutes; [done/all] counts the steps)"
started=$SECONDS
# Ninja shows one line of progress on a terminal; elsewhere (a log) it prints every step.
cmake --build build
echo "scripts/run.sh: built in $((SECONDS - started)) s. The program is $PWD/build/app/AlarmClock"
echo "scripts/run.sh: starting it; it lives in the notification area (Exit in its File menu or tray menu ends it)"
exec build/app/AlarmClock "$@"
