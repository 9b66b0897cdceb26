#!/usr/bin/env python3
"""Checks that every text key the game asks the localization for has an English string.

usage: check_text_keys.py SRC_DIR STRINGS_JSON

A key is a string literal handed to Localization::Text, or a constant (kSomethingKey = "...")
whose name a file hands to it, or a tutorial key ("Tutorial_0006"). Prints each key the table
lacks, with the file that asks for it, and exits 1 when there is one.
"""

import json
import re
import sys
from pathlib import Path

LITERAL_CALL = re.compile(r'Localization::Text\(\s*"([^"]+)"')
NAMED_CALL = re.compile(r'Localization::Text\(\s*(?:[A-Za-z_][\w:]*::)?(k\w+)')
CONSTANT = re.compile(r'\b(k\w+)\s*(?:\{|=)\s*"([^"]+)"')
TUTORIAL = re.compile(r'"(Tutorial_\d{4}(?:_\d+)?)"')


def asked_keys(src):
    asked = {}
    constants = {}
    calls = []
    for path in sorted(Path(src).rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for key in LITERAL_CALL.findall(text) + TUTORIAL.findall(text):
            asked.setdefault(key, path)
        for name, value in CONSTANT.findall(text):
            constants.setdefault(name, []).append((value, path))
        calls += [(name, path) for name in NAMED_CALL.findall(text)]
    for name, path in calls:
        # A constant of the same file first; else every constant of that name.
        values = constants.get(name, [])
        own = [value for value, where in values if where == path]
        for value in own or [value for value, _ in values]:
            asked.setdefault(value, path)
    return asked


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2])
    table = json.loads(Path(sys.argv[2]).read_text(encoding="utf-8"))
    missing = sorted((key, path) for key, path in asked_keys(sys.argv[1]).items()
                     if not isinstance(table.get(key), str) or not table[key].strip())
    for key, path in missing:
        print(f"{path}: \"{key}\" has no English string in {sys.argv[2]}")
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
