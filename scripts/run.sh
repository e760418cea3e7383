#!/usr/bin/env bash
# Installs what is missing, builds the alarm clock and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAC_BUILD_TESTS=OFF >/dev/null
cmake --build build
exec build/app/AlarmClock "$@"
