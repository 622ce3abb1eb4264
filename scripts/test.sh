#!/usr/bin/env bash
# Installs what is missing, builds with sanitizers and warnings as errors, and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
dir="$top/build-test"
"$top/scripts/build.sh" "$dir" -DTOCSIN_WERROR=ON -DTOCSIN_SANITIZE=ON -DTOCSIN_BENCH=ON
# Qt and fontconfig keep caches alive until exit; leaks are not what these tests judge.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$dir"
ctest --output-on-failure -j "$(( $(nproc) > 8 ? 8 : $(nproc) ))"
