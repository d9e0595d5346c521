#!/usr/bin/env python3
"""Fails on any #include under src/ that docs/ARCHITECTURE.md's allowed edges do not list.

Usage: include_check.py [src-dir]   (default: src/ of the repository holding this file)

A file's unit is its first folder under src/ ("town", "stage"), or "core/<folder>" inside core;
files directly in src/ are the unit "main". A quoted include "x/..." names the unit of its path;
an angle include of a library the edges name (<SDL...>, <box2d/...>) names that library. Units
may always include themselves, the standard library and the generated "BuildConfig.h".
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
EDGE = re.compile(r"^\s*([\w/]+)\s*->(.*)$")


def read_edges(doc):
    """The fenced ```edges block: `unit -> allowed units and <libraries>` per line."""
    text = doc.read_text(encoding="utf-8")
    m = re.search(r"^```edges\n(.*?)^```", text, re.S | re.M)
    if not m:
        sys.exit(f"{doc}: no ```edges block")
    allowed = {}
    for line in m.group(1).splitlines():
        line = line.split("#", 1)[0]
        if not line.strip():
            continue
        e = EDGE.match(line)
        if not e:
            sys.exit(f"{doc}: cannot read edge line '{line}'")
        allowed[e.group(1)] = set(e.group(2).split())
    return allowed


def unit_of(rel):
    """The unit of a path relative to src/ ("core/save/SaveData.h" -> "core/save")."""
    parts = rel.split("/")
    if len(parts) == 1:
        return "main"
    if parts[0] == "core" and len(parts) > 2:
        return "core/" + parts[1]
    return parts[0]


def main():
    repo = pathlib.Path(__file__).resolve().parent.parent
    allowed = read_edges(repo / "docs" / "ARCHITECTURE.md")
    libraries = {t[1:-1] for targets in allowed.values() for t in targets if t.startswith("<")}
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else repo / "src"
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".in"):
            continue
        rel = path.relative_to(src).as_posix()
        unit = unit_of(rel)
        if unit not in allowed:
            faults.append(f"{src.name}/{rel}: unit '{unit}' has no line in the allowed edges")
            continue
        for no, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, target = m.groups()
            if kind == "<":
                lib = next((l for l in libraries if target.startswith(l)), None)
                if lib and f"<{lib}>" not in allowed[unit]:
                    faults.append(f"{src.name}/{rel}:{no}: {unit} may not include <{target}>")
                continue
            if "/" not in target:
                if target != "BuildConfig.h":
                    faults.append(f"{src.name}/{rel}:{no}: include \"{target}\" by its path from src/")
                continue
            to = unit_of(target)
            if to != unit and to not in allowed[unit] and to.split("/")[0] not in allowed[unit]:
                faults.append(f"{src.name}/{rel}:{no}: {unit} may not include \"{target}\" ({unit} -> {to})")
    for f in faults:
        print(f)
    if faults:
        print(f"include check: {len(faults)} include(s) outside the edges of docs/ARCHITECTURE.md")
        return 1
    print("include check: every include follows docs/ARCHITECTURE.md")
    return 0


if __name__ == "__main__":
    sys.exit(main())
