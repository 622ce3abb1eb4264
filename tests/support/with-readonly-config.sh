#!/bin/sh
# Runs a test with TOCSIN_READONLY_CONFIG naming a configuration folder whose "autostart" folder
# takes no files. Root may write anywhere, so for root the folder is a tmpfs remounted read-only
# in a mount namespace of the test's own; otherwise a folder without write permission is enough.
# Where neither can be made, the variable stays unset and the test says it skipped that case.
set -u
dir=$(mktemp -d)
trap 'chmod -R u+w "$dir" 2>/dev/null; rm -rf "$dir"' EXIT
mount_readonly='mount --make-rprivate / 2>/dev/null; mount -t tmpfs tmpfs "$0" && mkdir "$0/autostart" &&
                mount -o remount,ro "$0"'
rc=0
if [ "$(id -u)" -ne 0 ]; then
  mkdir "$dir/autostart" && chmod 555 "$dir/autostart"
  TOCSIN_READONLY_CONFIG="$dir" "$@" || rc=$?
elif unshare -m sh -c "$mount_readonly" "$dir" 2>/dev/null; then
  unshare -m sh -c "$mount_readonly"' && TOCSIN_READONLY_CONFIG="$0" exec "$@"' "$dir" "$@" || rc=$?
else
  "$@" || rc=$?
fi
exit "$rc"
