#!/bin/sh
# Runs a test under an X server of its own: a fresh Xvfb display, its own runtime folder, and no
# session bus (the test hands its adapters explicit connections). Xvfb is ended by its process id.
set -eu
dir=$(mktemp -d)
xvfb=
trap 'if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi; rm -rf "$dir"' EXIT
mkfifo "$dir/ready"
# Xvfb writes its display number to the pipe once it accepts clients.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$dir/ready" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
read -r display <"$dir/ready" || true
if [ -z "$display" ]; then
  cat "$dir/xvfb.log" >&2
  exit 1
fi
mkdir -m 700 "$dir/runtime"
rc=0
DISPLAY=":$display" XDG_RUNTIME_DIR="$dir/runtime" QT_QPA_PLATFORM=xcb \
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/tocsin-test-guard \
  "$@" || rc=$?
exit "$rc"
