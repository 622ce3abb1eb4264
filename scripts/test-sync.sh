#!/usr/bin/env bash
# Run by hand, not by CI (it starts two Syncthing instances): a schedule saved in a "central"
# folder reaches a school's data folder through Syncthing, on 127.0.0.1 only, and the school's
# running Tocsin reloads it and rings it on its second. Prints the time from save to reload.
# Usage: scripts/test-sync.sh [path/to/tocsin]   (default: builds build/src/tocsin)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
missing=()
for p in syncthing curl; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
binary=${1:-}
if [ -z "$binary" ]; then
  "$top/scripts/build.sh" "$top/build" -DTOCSIN_TESTS=OFF
  binary="$top/build/src/tocsin"
fi
TZ=${TZ:-Europe/Berlin} exec python3 "$top/tests/sync/sync_test.py" "$binary"
