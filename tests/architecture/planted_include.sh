#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# The layer check must catch what it is for: a copy of the source tree with
# one planted include of a higher layer's header (header-only, as a constant
# would be) fails, naming the file and the line; the tree as it is passes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../../src" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 "$here/check_layers.py" "$src"

cp -r "$src" "$tmp/src"
target="$tmp/src/formats/angles.cpp"
line=$(( $(wc -l < "$target") + 1 ))
echo '#include "commands/tf_main.h"' >> "$target"
if out=$(python3 "$here/check_layers.py" "$tmp/src"); then
  echo "the planted include of a higher layer was not caught"; exit 1
fi
grep -qF "formats/angles.cpp:$line: #include \"commands/tf_main.h\": formats must not include commands" <<< "$out" \
  || { echo "the fault does not name the file and line: $out"; exit 1; }

# A front end may not be included by the core either.
cp -r "$src" "$tmp/src2"
echo '#include "qt/fonts.h"' >> "$tmp/src2/map/plan_model.h"
if python3 "$here/check_layers.py" "$tmp/src2" > /dev/null; then
  echo "an include of the Qt front end from the map layer was not caught"; exit 1
fi
echo "layers: checked"
