#!/usr/bin/env bash
# Kills the program's save paths (settings.ini, rmd.ini, an alarm file, the registry store and the
# alarm list kept in it) with SIGKILL at random moments and checks after each kill that every file
# and the alarm list are the old or the new content whole and that the store passes PRAGMA
# integrity_check. Builds crash_save in the test
# build (build-test/, as scripts/test.sh configures it) and runs it in a temporary folder.
#
#   scripts/crash-save.sh          # 10,000 kills
#   scripts/crash-save.sh 300      # a short run, as CI does
#   scripts/crash-save.sh 300 /tmp/cs 12345   # in a folder that is kept, with a fixed seed
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-10000}
shift || true

launcher=()
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [[ ! -f build-test/CMakeCache.txt ]]; then
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DZAC_SANITIZE=ON \
        -DZAC_ADVERTISEMENT_PAGE=http://127.0.0.1:9/advertisement.html "${launcher[@]}" >/dev/null
fi
cmake --build build-test --target crash_save
export ASAN_OPTIONS=detect_leaks=0
exec build-test/tools/crashsave/crash_save "$kills" "$@"
