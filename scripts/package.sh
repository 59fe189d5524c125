#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# Builds the Debian package of the program in build-package (a Release build
# with Debian's hardening flags) and prints the path of the .deb on standard
# output; the build's messages go to standard error. Install the package with
#   sudo apt install ./build-package/tessarel_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out=build-package

launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# Debian's build flags, all hardening on: fortified functions, stack
# protector, full RELRO with immediate binding; and Debian's optimisation
# level (-O2 in those flags, not CMake's -O3 of a Release build).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DTESSAREL_GUI=ON -DTESSAREL_TESTS=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr "${launcher[@]}" \
      -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
      -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
      -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
      -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$out" -j "$(nproc)" >&2
rm -f "$out"/tessarel_*.deb
(cd "$out" && cpack -G DEB >&2)
ls "$root/$out"/tessarel_*.deb
