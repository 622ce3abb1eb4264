#!/usr/bin/env python3
"""Fails when a lower layer includes a higher one: platform/ stands on nothing of ours, the store
on platform/, the scheduler on both. Everything above may use what it likes below it."""
import pathlib
import re
import sys

ALLOWED = {
    "platform": {"platform"},
    "store": {"platform", "store"},
    "schedule": {"platform", "store", "schedule"},
}
OURS = re.compile(r'^\s*#\s*include\s+"([a-z]+)/')

src = pathlib.Path(sys.argv[1])
wrong = []
for layer, allowed in ALLOWED.items():
    for path in sorted((src / layer).rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = OURS.match(line)
            if match and match.group(1) not in allowed:
                wrong.append(f"{path.relative_to(src)}:{number}: {layer}/ includes {match.group(1)}/")
print("\n".join(wrong) or "every layer includes only what lies below it")
sys.exit(1 if wrong else 0)
