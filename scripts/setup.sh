#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# Installs, from Debian's packages, whatever the build and the tests need and
# the machine does not have yet. Safe to run again: it installs nothing twice.
set -euo pipefail

packages=(
  g++ make cmake pkg-config
  qt6-base-dev qt6-translations-l10n
  libgtest-dev libeigen3-dev
  libgdal-dev gdal-bin proj-bin python3-ezdxf libdxflib-dev
  libcgal-dev libgmp-dev libmpfr-dev
  python3-gdal libxml2-dev libxml2-utils libicu-dev
  qt6-svg-dev poppler-utils
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth locales
  dpkg-dev file lintian desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    echo "setup: these packages are missing and there is no sudo to install them: ${missing[*]}" >&2
    exit 1
  fi
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
