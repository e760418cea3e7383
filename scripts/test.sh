#!/usr/bin/env bash
# Installs what is missing, builds with sanitizers and runs every test, the display tests
# inside a private desktop session (X server, window manager, tray host, sound sink, session bus).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZAC_SANITIZE=ON >/dev/null
cmake --build build-test
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
tests/desktop-session.sh ctest --test-dir build-test --output-on-failure -j2 "$@"
