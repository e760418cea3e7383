#!/usr/bin/env bash
# Installs what is missing, builds with sanitizers and runs every test, the display tests
# inside a private desktop session (X server, window manager, tray host, sound sink, session bus).
# Options are passed on to ctest (scripts/test.sh -L core, scripts/test.sh -R reminders_).
# At the end it says how long the build and the tests took and which tests were the slowest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
started=$SECONDS
# The tests and benchmarks never reach out to the web: the advertisement page they build in is an
# address on this machine where nothing answers, so the real fetch runs and fails at once.
# The compiler cache (ccache, which setup.sh installs and CMake picks up) makes a rebuild from a
# fresh clone quick; the base folder lets clones side by side share it.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}" CCACHE_NOHASHDIR=1
# Debug information is kept to line tables (-g1): the sanitizers' reports still name each frame's
# file and line, and the build compiles about a fifth faster and links half the bytes. For a
# debugger's view of variables, build your own folder with plain -g.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DZAC_SANITIZE=ON \
    -DZAC_ADVERTISEMENT_PAGE=http://127.0.0.1:9/advertisement.html >/dev/null
cmake --build build-test
built=$SECONDS
# The processor time the build took, all cores together (from the shell's own count of its
# children's time): on a busy machine the wall time says little, this says what the build costs.
times >build-test/.build-times
build_cpu=$(tail -n1 build-test/.build-times | awk '{ n = 0; for (i = 1; i <= 2; ++i) { split($i, t, /[ms]/); n += t[1] * 60 + t[2] } printf "%d", n }')

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
report=$PWD/build-test/Testing/last-run.xml
rm -f "$report"
status=0
tests/desktop-session.sh ctest --test-dir build-test --output-on-failure -j2 --output-junit "$report" "$@" ||
    status=$?
tested=$SECONDS

minutes() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
echo
echo "scripts/test.sh: build $(minutes $((built - started))) (processor time $(minutes "$build_cpu")), tests $(minutes $((tested - built)))"
if [[ -s "$report" ]]; then
    echo "The five slowest tests (seconds):"
    # One <testcase name="..." ... time="..."> per test in ctest's JUnit report.
    sed -n 's/.*<testcase name="\([^"]*\)".* time="\([0-9.]*\)".*/\2 \1/p' "$report" |
        sort -rn | head -n5 | awk '{ printf "  %7.1f  %s\n", $1, $2 }'
fi
exit "$status"
