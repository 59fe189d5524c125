#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers
"""The layers of the core, checked by their #include lines.

The folder is the layer: a file under src/LAYER/ may include headers of its
own layer and of the layers below it, never of one above. Header-only
includes count as much as any other (a constant or an inline function of a
higher layer ties the layers as surely as a call). Every offending line is
printed as FILE:LINE: the include and the two layers; the status is 1 when
there is one, 0 otherwise.

Usage: check_layers.py [SOURCE_ROOT]   (default: the src folder of this tree)
"""
import os
import re
import sys

# Lowest first. The front ends sit on top and may include every core layer,
# but not each other, except that the runner draws plans with the Qt painter.
LAYERS = ["base", "formats", "compute", "reports", "map", "exchange", "commands"]
FRONT_ENDS = {"qt": set(LAYERS) | {"qt"}, "batch": set(LAYERS) | {"batch", "qt"}}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def allowed(layer):
    if layer in FRONT_ENDS:
        return FRONT_ENDS[layer]
    return set(LAYERS[: LAYERS.index(layer) + 1])


def check(root):
    faults = []
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp", ".h.in")):
                continue
            path = os.path.join(folder, name)
            layer = os.path.relpath(path, root).split(os.sep)[0]
            if layer not in LAYERS and layer not in FRONT_ENDS:
                faults.append(f"{path}: a folder that is no layer")
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1).split("/")[0]
                    if target not in LAYERS and target not in FRONT_ENDS:
                        continue  # a header beside the file, or a generated one
                    if target not in allowed(layer):
                        faults.append(f'{path}:{number}: #include "{m.group(1)}": {layer} must not include {target}')
    return faults


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "src")
    faults = check(os.path.normpath(root))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
