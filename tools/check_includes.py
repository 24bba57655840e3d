#!/usr/bin/env python3
"""Fails when an include points up the layers, or a library's header is used outside the engine."""
import re
import sys
from pathlib import Path

BELOW_FEATURES = {"engine", "core", "hub"}
FEATURES = {"runner", "world", "adventures", "chat", "frontend"}
MAY_INCLUDE = {
    "engine": set(),
    "core": {"engine"},
    "hub": {"engine", "core"},
    "runner": BELOW_FEATURES | {"world"},
    "world": BELOW_FEATURES | {"runner"},
    "adventures": BELOW_FEATURES,
    "chat": BELOW_FEATURES,
    "frontend": BELOW_FEATURES,
    "scenes": BELOW_FEATURES | FEATURES,
}
INCLUDE = re.compile(r'^#include ([<"])([^>"]+)', re.MULTILINE)


def faults(source, layer):
    for bracket, header in INCLUDE.findall(source.read_text()):
        folder = header.split("/")[0]
        if bracket == '"':
            if folder != layer and folder not in MAY_INCLUDE[layer]:
                yield f"{layer} may not include {header}"
        elif "." in header and folder != "fmt" and (layer, source.suffix) != ("engine", ".cpp"):
            yield f"only the engine's .cpp files may include <{header}>"


def main():
    root = Path(__file__).resolve().parent.parent
    found = [
        f"{source.relative_to(root)}: {fault}"
        for layer in MAY_INCLUDE
        for source in sorted((root / "src" / layer).rglob("*.*"))
        for fault in faults(source, layer)
    ]
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main()
