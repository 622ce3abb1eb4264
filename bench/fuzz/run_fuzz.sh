#!/usr/bin/env bash
# Builds the fuzz target with clang (build-fuzz/) and runs it for 60 s, or for the seconds given.
# Prints libFuzzer's count of executions; a finding is saved as build-fuzz/crash-* and fails the run.
# CI only replays the seed corpus (ctest fuzz_ini_corpus). Usage: bench/fuzz/run_fuzz.sh [seconds]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
dir="$top/build-fuzz"
seconds=${1:-60}
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$dir" -j "$(( $(nproc) > 12 ? 12 : $(nproc) ))" --target fuzz_ini
corpus="$dir/fuzz-corpus"
mkdir -p "$corpus"
# Seeds: the shapes of the program's own files, kept in the tree (ctest replays them).
cp -n "$top"/tests/fuzz/corpus/* "$corpus"/
cd "$dir"
ASAN_OPTIONS=detect_leaks=1 "$dir/tests/fuzz/fuzz_ini" -max_total_time="$seconds" -max_len=65536 \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$corpus" 2>&1 | tee "$dir/fuzz.log" | \
    grep -E "^#[0-9]+[[:space:]]+(INITED|DONE)|stat::number_of_executed_units|ERROR|SUMMARY|crash-|Done "
