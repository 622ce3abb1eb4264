#!/usr/bin/env bash
# Run by hand, as root, not by CI (it fetches a Debian 12 system and Tocsin's dependencies from
# Debian's mirror): installs the package that scripts/package.sh built into a fresh Debian 12 root
# made with debootstrap, starts the installed program there as an ordinary user under Xvfb, and
# checks that its window appears and that its data folder is the XDG one.
# Usage: scripts/test-package.sh [package.deb]   (MIRROR=... to use another mirror, KEEP_ROOT=1 to keep the root)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
deb=${1:-$(ls -t "$top"/build-package/tocsin_*.deb 2>/dev/null | head -n 1)}
[ -f "$deb" ] || { echo "no package: run scripts/package.sh first" >&2; exit 2; }
mirror=${MIRROR:-http://deb.debian.org/debian}
root=$(mktemp -d /var/tmp/tocsin-root-XXXXXX)
chmod 755 "$root" # mktemp made it private: the root's own users must reach its files
cleanup() {
  mountpoint -q "$root/proc" && umount "$root/proc"
  if [ "${KEEP_ROOT:-0}" = 1 ]; then echo "root kept in $root"; else rm -rf "$root"; fi
}
trap cleanup EXIT

echo "== debootstrap bookworm into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" > "$root.debootstrap.log" 2>&1 ||
  { tail -20 "$root.debootstrap.log" >&2; exit 1; }
rm -f "$root.debootstrap.log"
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/tocsin.deb"

echo "== installing the package and an X server"
chroot "$root" apt-get update -q
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  /tmp/tocsin.deb xvfb xdotool procps
chroot "$root" useradd -m bell
mkdir -p -m 1777 "$root/tmp/.X11-unix"

cat > "$root/tmp/check.sh" <<'CHECK'
#!/bin/sh
# Runs inside the root as the user "bell": no session or system bus, nothing of the host's.
set -u
cd "$HOME"
run=$(mktemp -d)
mkfifo "$run/ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$run/ready" >"$run/xvfb.log" 2>&1 &
xvfb=$!
read -r display <"$run/ready"
export DISPLAY=":$display" XDG_RUNTIME_DIR="$run" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
tocsin >"$run/tocsin.log" 2>&1 &
tocsin=$!
rc=1
for _ in $(seq 1 100); do
  if xdotool search --onlyvisible --name "^Tocsin  " >/dev/null 2>&1; then rc=0; break; fi
  sleep 0.3
done
if [ "$rc" -eq 0 ]; then echo "window: shown"; else echo "FAIL: no window"; cat "$run/tocsin.log"; fi
if [ -d "$HOME/.local/share/Tocsin" ]; then
  echo "data folder: $HOME/.local/share/Tocsin"
else
  echo "FAIL: no data folder in $HOME/.local/share/Tocsin"; rc=1
fi
if ls /usr/bin/*.ini >/dev/null 2>&1; then echo "FAIL: data files beside the program"; rc=1; fi
[ -f /usr/share/tocsin/help/index.html ] || { echo "FAIL: no help"; rc=1; }
[ -f /usr/share/tocsin/translations/tocsin_de.qm ] || { echo "FAIL: no translations"; rc=1; }
[ -f /usr/share/qt6/translations/qtbase_de.qm ] || { echo "FAIL: no Qt translations"; rc=1; }
kill "$tocsin" "$xvfb" 2>/dev/null
wait "$tocsin" "$xvfb" 2>/dev/null
exit "$rc"
CHECK
chmod 755 "$root/tmp/check.sh"

echo "== starting the installed program"
if chroot --userspec=bell:bell "$root" env -i HOME=/home/bell PATH=/usr/bin:/bin LANG=C.UTF-8 /tmp/check.sh; then
  echo "package test: ok"
else
  echo "package test: FAILED"
  exit 1
fi
