#!/usr/bin/env python3
"""Fails when a folder of src/ includes one that does not lie below it. The floors, lowest first:
platform/ stands on nothing of ours; store/ and controls/ stand on platform/ (and not on each
other); then schedule/, editing/, playback/, view/ and app/, each on everything below it.
A folder missing from the table fails too, so a new one must be given its floor."""
import pathlib
import re
import sys

FLOOR = {
    "platform": 0,
    "store": 1,
    "controls": 1,
    "schedule": 2,
    "editing": 3,
    "playback": 4,
    "view": 5,
    "app": 6,
}
OURS = re.compile(r'^\s*#\s*include\s+"([a-z]+)/')


def allowed(layer, used):
    return used == layer or FLOOR.get(used, len(FLOOR)) < FLOOR[layer]


src = pathlib.Path(sys.argv[1])
wrong = []
for folder in sorted(p.name for p in src.iterdir() if p.is_dir()):
    if folder not in FLOOR:
        wrong.append(f"{folder}/: a folder with no floor in the layer table")
for layer in FLOOR:
    for path in sorted((src / layer).rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = OURS.match(line)
            if match and not allowed(layer, match.group(1)):
                wrong.append(f"{path.relative_to(src)}:{number}: {layer}/ includes {match.group(1)}/")
print("\n".join(wrong) or "every folder includes only what lies below it")
sys.exit(1 if wrong else 0)
