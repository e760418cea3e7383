#!/usr/bin/env bash
# Installs what is missing, builds with sanitizers and runs every test, the display tests
# inside a private desktop session (X server, window manager, tray host, sound sink, session bus).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
# The tests and benchmarks never reach out to the web: the advertisement page they build in is an
# address on this machine where nothing answers, so the real fetch runs and fails at once.
# A compiler cache, where the machine has one, makes a rebuild from a fresh clone quick.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZAC_SANITIZE=ON \
    -DZAC_ADVERTISEMENT_PAGE=http://127.0.0.1:9/advertisement.html "${launcher[@]}" >/dev/null
cmake --build build-test
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
tests/desktop-session.sh ctest --test-dir build-test --output-on-failure -j2 "$@"
