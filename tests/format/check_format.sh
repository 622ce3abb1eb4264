#!/usr/bin/env bash
# Lists every tracked C++ file that clang-format would change, and fails when there is one.
set -u
format=$1
top=$2
cd "$top" || exit 2
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files '*.cpp' '*.h')
else
    files=$(find src tests bench -name '*.cpp' -o -name '*.h')
fi
bad=0
for f in $files; do
    [ -f "$f" ] || continue
    if ! "$format" --dry-run --Werror "$f" >/dev/null 2>&1; then
        echo "not formatted: $f (run: clang-format -i $f)"
        bad=1
    fi
done
exit $bad
