#!/usr/bin/env bash
# Builds an optimised tree and prints the benchmark figures (they never pass or fail).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZAC_BUILD_BENCH=ON \
    -DZAC_ADVERTISEMENT_PAGE=http://127.0.0.1:9/advertisement.html >/dev/null
cmake --build build-bench --target AlarmClock bench_startup bench_alarm_latency bench_reminders bench_registry \
    bench_faces bench_skinswitch bench_announce bench_list
export QT_QPA_PLATFORM=offscreen
build-bench/bench/bench_startup
build-bench/bench/bench_skinswitch
build-bench/bench/bench_alarm_latency "${ALARM_FIRINGS:-100}"
build-bench/bench/bench_registry
unset QT_QPA_PLATFORM
tests/desktop-session.sh build-bench/bench/bench_reminders "${REMINDER_IDLE_SECONDS:-60}"
tests/desktop-session.sh bench/idle-cost.sh build-bench/app/AlarmClock "${IDLE_SECONDS:-20}"
tests/desktop-session.sh build-bench/bench/bench_faces "${FACE_SECONDS:-20}"
tests/desktop-session.sh build-bench/bench/bench_announce "${ANNOUNCEMENTS:-4}"
tests/desktop-session.sh build-bench/bench/bench_list "${LIST_RUNS:-3}"
# What wakes the program, thread by thread (needs strace).
if command -v strace >/dev/null; then
    tests/desktop-session.sh bench/wakeup-sources.sh build-bench/app/AlarmClock "${IDLE_SECONDS:-20}"
fi
