#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tocsin.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$top/build" -DTOCSIN_TESTS=OFF
exec "$top/build/src/tocsin" "$@"
