#!/usr/bin/env python3
"""Fails when the sub-folders of a source folder include each other in a loop.

Usage: check_include_tree.py SRC_ROOT FOLDER [FOLDER ...]
  SRC_ROOT  the folder includes are written from (src/)
  FOLDER    a subsystem under it (board, shell, ...)

Only includes between two sub-folders of the same subsystem count; a file straight in the
subsystem folder counts as its own part ("."). Prints each loop it finds, as a chain of folders
with one include that makes each step, and exits 1 when there is one.
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCES = {".h", ".hpp", ".cpp", ".cc", ".inl"}


def part_of(path: Path, subsystem: Path) -> str:
    rel = path.relative_to(subsystem)
    return rel.parts[0] if len(rel.parts) > 1 else "."


def edges_of(src_root: Path, subsystem: Path) -> dict[str, dict[str, str]]:
    """For each part, the parts it includes, with one include that shows it."""
    edges: dict[str, dict[str, str]] = {}
    for path in sorted(subsystem.rglob("*")):
        if path.suffix not in SOURCES or not path.is_file():
            continue
        here = part_of(path, subsystem)
        edges.setdefault(here, {})
        for target in INCLUDE.findall(path.read_text(errors="replace")):
            included = src_root / target
            if subsystem not in included.parents or not included.exists():
                continue
            there = part_of(included, subsystem)
            if there != here:
                edges[here].setdefault(there, f"{path.relative_to(src_root)} -> {target}")
    return edges


def loops_of(edges: dict[str, dict[str, str]]) -> list[list[str]]:
    """The strongly connected groups of more than one part (Tarjan), each as a cycle."""
    index: dict[str, int] = {}
    low: dict[str, int] = {}
    stack: list[str] = []
    on_stack: set[str] = set()
    groups: list[list[str]] = []

    def visit(node: str) -> None:
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(edges.get(node, {})):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return groups


def cycle_in(group: list[str], edges: dict[str, dict[str, str]]) -> list[str]:
    """One closed path through the group, from its first part back to it."""
    members = set(group)
    start = group[0]
    path = [start]
    seen = {start}
    while True:
        options = sorted(n for n in edges.get(path[-1], {}) if n in members)
        if start in options and len(path) > 1:
            return path + [start]
        fresh = [n for n in options if n not in seen]
        if not fresh:
            # Back to start through a breadth-first search from the last step.
            queue = [[path[-1]]]
            visited = {path[-1]}
            while queue:
                trail = queue.pop(0)
                for n in sorted(edges.get(trail[-1], {})):
                    if n not in members or n in visited:
                        continue
                    if n == start:
                        return path + trail[1:] + [start]
                    visited.add(n)
                    queue.append(trail + [n])
            return path
        path.append(fresh[0])
        seen.add(fresh[0])


def main(argv: list[str]) -> int:
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    src_root = Path(argv[1]).resolve()
    failed = False
    for name in argv[2:]:
        subsystem = src_root / name
        if not subsystem.is_dir():
            print(f"{name}: no such folder under {src_root}", file=sys.stderr)
            return 2
        edges = edges_of(src_root, subsystem)
        groups = loops_of(edges)
        if not groups:
            count = sum(len(v) for v in edges.values())
            print(f"{name}: {len(edges)} folders, {count} includes between them, no loop")
            continue
        failed = True
        for group in groups:
            print(f"{name}: loop among {', '.join(group)}")
            cycle = cycle_in(group, edges)
            for a, b in zip(cycle, cycle[1:]):
                print(f"  {a} -> {b}: {edges[a][b]}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
