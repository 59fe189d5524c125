#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# Installs what is missing, builds, and starts the program. Without a display
# it runs the built-in test example headless through tessarel-batch instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/tessarel
fi

demo=$(mktemp -d "${TMPDIR:-/tmp}/tessarel-demo-XXXXXX")
mkdir "$demo/data"
echo "No display found: running the test example headless in $demo"
echo
(cd "$demo" && "$root/build/bin/tessarel-batch" "$root/scripts/demo.batch")
echo
echo "The test files and the delivered results are in $demo/data:"
ls -l "$demo/data"
