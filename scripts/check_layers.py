#!/usr/bin/env python3
"""Keeps the folders of src/ free of include circles.

Every #include "folder/file.h" between two folders of src/ is an edge from the including
folder to the included one. A folder is a top-level folder of src/ with its subfolders
(plan/input belongs to plan), except the ones in SPLIT, which stand on their own. The check
fails when the edges close a circle, and when a core folder other than shell/ includes shell/
(shell/ and app/ are the only folders that know every subsystem; the front end may use shell/).

Usage: check_layers.py <src folder>
"""
import os
import re
import sys

# Subfolders that are layers of their own.
SPLIT = ["platform/qt", "view3d/models", "view3d/core"]
# The front end (Qt): it may include shell/.
FRONT_END = {"app", "dialogs", "view3d", "platform/qt"}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def unit_of(folder):
    for s in SPLIT:
        if folder == s or folder.startswith(s + "/"):
            return s
    return folder.split("/")[0]


def edges(src):
    found = {}
    folders = set()
    for d, _, files in os.walk(src):
        if any(f.endswith((".h", ".cpp")) for f in files):
            folders.add(os.path.relpath(d, src).replace(os.sep, "/"))
    for d, _, files in os.walk(src):
        here = os.path.relpath(d, src).replace(os.sep, "/")
        for f in files:
            if not f.endswith((".h", ".cpp")):
                continue
            path = os.path.join(d, f)
            with open(path, encoding="utf-8", errors="replace") as text:
                for line in text:
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = os.path.dirname(m.group(1))
                    if target not in folders:
                        continue
                    a, b = unit_of(here), unit_of(target)
                    if a != b:
                        found.setdefault((a, b), []).append(
                            f"{here}/{f} includes {m.group(1)}")
    return found


def circles(graph):
    """Strongly connected components of more than one folder (Tarjan)."""
    index, low, stack, on, out = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = set()
            while True:
                w = stack.pop()
                on.discard(w)
                comp.add(w)
                if w == v:
                    break
            if len(comp) > 1:
                out.append(comp)

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return out


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    found = edges(src)
    graph = {}
    for a, b in found:
        graph.setdefault(a, set()).add(b)
    failed = False
    for comp in circles(graph):
        failed = True
        print("Folders include each other in a circle: " + ", ".join(sorted(comp)))
        for (a, b), where in sorted(found.items()):
            if a in comp and b in comp:
                print(f"  {a} -> {b}: {where[0]}" + (f" (and {len(where) - 1} more)" if len(where) > 1 else ""))
    for (a, b), where in sorted(found.items()):
        if b == "shell" and a not in FRONT_END:
            failed = True
            print(f"{a}/ includes shell/, which only the front end and app/ may use: {where[0]}")
    if not failed:
        print(f"{len(graph)} folders, {len(found)} folder dependencies, no circle.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
