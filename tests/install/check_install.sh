#!/bin/sh
# Usage: check_install.sh BUILD_DIR
set -u
build=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
prefix="$dir/usr"
fail=0
say() { echo "FAIL: $*"; fail=1; }
cmake --install "$build" --prefix "$prefix" >"$dir/install.log" 2>&1 || { cat "$dir/install.log"; exit 1; }

[ -x "$prefix/bin/tocsin" ] || say "no program in bin/"
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/tocsin.png"
  [ -f "$icon" ] || say "no ${size}x${size} icon"
done
# The program looks for its help at <bindir>/../share/tocsin/help/index.html.
[ -f "$prefix/bin/../share/tocsin/help/index.html" ] || say "help not where the program looks for it"
# ... and its translations at <bindir>/../share/tocsin/translations.
for language in de fr es nl zh_CN; do
  [ -s "$prefix/bin/../share/tocsin/translations/tocsin_$language.qm" ] || say "no $language translation"
  [ -s "$prefix/bin/../share/tocsin/help/index.$language.html" ] || say "no $language help"
done
gzip -t "$prefix/share/man/man1/tocsin.1.gz" || say "no man page tocsin.1"
zcat "$prefix/share/man/man1/tocsin.1.gz" | grep -q '^\.TH TOCSIN 1' || say "man page has no title line"

entry="$prefix/share/applications/tocsin.desktop"
out=$(desktop-file-validate "$entry" 2>&1) || say "desktop-file-validate: $out"
[ -z "$out" ] || say "desktop-file-validate says: $out"
grep -qx 'Categories=AudioVideo;Audio;' "$entry" || say "desktop entry lacks its categories"
out=$(appstreamcli validate --no-net "$prefix/share/metainfo/org.example.tocsin.metainfo.xml" 2>&1) ||
  say "appstreamcli validate: $out"

unit="$prefix/lib/systemd/user/tocsin.service"
for line in 'Type=notify' 'Restart=on-failure' 'WatchdogSec=30' 'PartOf=graphical-session.target' \
            'WantedBy=graphical-session.target'; do
  grep -qx "$line" "$unit" || say "user unit lacks $line"
done
grep -q '^ExecStart=/.*/bin/tocsin$' "$unit" || say "user unit does not start the installed program"
# Required, the target would refuse a start from the autostart entry or from SSH where no
# desktop reaches it.
! grep -q '^Requisite=' "$unit" || say "user unit requires the graphical session target"
[ -f "$prefix/share/doc/tocsin/examples/50-tocsin-power-off.rules" ] || say "no polkit example"
grep -q '^License: GPL-3.0-or-later$' "$prefix/share/doc/tocsin/copyright" || say "copyright names no licence"
if command -v systemd-analyze >/dev/null; then
  # As systemd would load it once installed: every key known, the program found.
  sed "s|^ExecStart=.*|ExecStart=$prefix/bin/tocsin|" "$unit" >"$dir/tocsin.service"
  out=$(XDG_RUNTIME_DIR="$dir" systemd-analyze verify --user --man=no "$dir/tocsin.service" 2>&1) ||
    say "systemd-analyze verify: $out"
  [ -z "$out" ] || say "systemd-analyze verify says: $out"
fi
# The package's long description is one text: a CMake list would put ";" at line starts.
desc=$(sed -n '/^set(CPACK_DEBIAN_PACKAGE_DESCRIPTION /,/")$/p' "$build/CPackConfig.cmake")
[ -n "$desc" ] || say "no package description"
case "$desc" in *";"*) say "package description holds a list separator: $desc" ;; esac
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
  "$prefix/share/metainfo/org.example.tocsin.metainfo.xml" || say "metainfo names no project licence"
[ "$fail" -eq 0 ] && echo "install layout: ok"
exit "$fail"
