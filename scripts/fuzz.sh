#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour sanitizers) in
# build-fuzz/ and runs each for the given seconds, starting from the seeds in fuzz/seeds/ and the
# corpus earlier runs left in build-fuzz/corpus/. Prints the executions of each target; stops
# with an error when any target found a crash or a broken property (its input is kept in
# build-fuzz/artifacts/).
#
#   scripts/fuzz.sh                  # 5 s each: the smoke run CI does
#   scripts/fuzz.sh 600              # ten minutes each
#   scripts/fuzz.sh 60 fuzz_settings # one target
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-5}
shift || true
build=build-fuzz

scripts/setup.sh --fuzz
launcher=()
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [[ ! -f $build/CMakeCache.txt ]]; then
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" -DZAC_BUILD_FUZZ=ON \
        -DZAC_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
fi
cmake --build "$build" --target zac_fuzz

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
    mapfile -t targets < <(sed -n 's/^    \(fuzz_[a-z_]*\)$/\1/p' fuzz/CMakeLists.txt)
fi

# The damaged-store target starts from a store as the program leaves it.
mkdir -p "$build/seeds/fuzz_registry_file"
"$build/fuzz/registry_seed" "$build/seeds/fuzz_registry_file/registry.sqlite"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The readers' warnings about bad input are expected by the thousand; keep the log to findings.
export QT_LOGGING_RULES='*=false'
failed=()
summary=()
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    mkdir -p "$corpus" "$build/artifacts" "$build/logs"
    seeds=()
    for dir in "fuzz/seeds/$target" "$build/seeds/$target"; do
        [[ -d $dir ]] && seeds+=("$dir")
    done
    log=$build/logs/$target.log
    status=ok
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -close_fd_mask=1 -artifact_prefix="$build/artifacts/$target-" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        status=FAILED
        failed+=("$target")
        grep -m1 -A3 -E '^(property failed|==[0-9]+==ERROR|.*runtime error)' "$log" >&2 || tail -n 20 "$log" >&2
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
    summary+=("$(printf '%-22s %12s executions in %ss  %s' "$target" "${runs:-?}" "$seconds" "$status")")
done
printf '%s\n' "${summary[@]}"
if [[ ${#failed[@]} -gt 0 ]]; then
    echo "scripts/fuzz.sh: findings in ${failed[*]} (inputs in $build/artifacts/, logs in $build/logs/)" >&2
    exit 1
fi
