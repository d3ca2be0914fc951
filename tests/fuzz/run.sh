#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzzing harness for SECONDS, all four at once, from its seed corpus.
# Usage: tests/fuzz/run.sh SECONDS [BUILD_FOLDER]   (the build folder: build-fuzz)
# The corpus each run grows, its log and anything it finds (crash-*, leak-*, timeout-*) stay in
# BUILD_FOLDER/fuzz/<name>/; the committed seeds are only read. Exits 1 when a run found something.
seconds=${1:?Usage: run.sh SECONDS [BUILD_FOLDER]}
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${2:-$here/../../build-fuzz}" && pwd) || exit 2
suppressions=$here/../../scripts/lsan.supp

pids=
for name in csvbatch inputs settings workbook; do
    harness=$build/fuzz/fuzz_$name
    [ -x "$harness" ] || { echo "run.sh: $harness is not built (cmake --build $build --target fuzzers)" >&2; exit 2; }
    work=$build/fuzz/$name
    mkdir -p "$work/corpus"
    (cd "$work" && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$suppressions \
        "$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$work/" corpus "$here/corpus/$name" >"$work/log" 2>&1) &
    pids="$pids $!"
done
status=0
for pid in $pids; do
    wait "$pid" || status=1
done
for name in csvbatch inputs settings workbook; do
    work=$build/fuzz/$name
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)
    found=$(find "$work" -maxdepth 1 -name 'crash-*' -o -maxdepth 1 -name 'leak-*' -o -maxdepth 1 -name 'timeout-*' -o \
        -maxdepth 1 -name 'oom-*' | wc -l)
    echo "$name: ${runs:-?} runs, $found found (log: $work/log)"
done
exit $status
