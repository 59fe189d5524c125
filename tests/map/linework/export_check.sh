#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# The coded test example computed and exported through tessarel-batch, then
# read with the independent readers: the DXF files with ezdxf (Debian's
# python3), the GeoPackage with ogrinfo.
set -eu
batch=$1
here=$(cd "$(dirname "$0")" && pwd)
given=$here/../../e2e/linework_test_example/given
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$given"/* .
cat >run.batch <<'SCRIPT'
set FileNameEdit1 ObCat.txt
set FileNameEdit2 PluzLeicaDat.txt
click Button3
export dxf plane.dxf
export dxf heights.dxf --3d
export gpkg lines.gpkg
SCRIPT
"$batch" run.batch >run.out
/usr/bin/python3 "$here/export_check.py" plane.dxf heights.dxf

# The GeoPackage: contours as polygons, lines as line strings, with their
# attributes.
info=$(ogrinfo -ro -al lines.gpkg)
expect() {
  if ! grep -qF -- "$1" <<<"$info"; then
    echo "lines.gpkg: no \"$1\""
    exit 1
  fi
}
expect "Layer name: Здания"
expect "Geometry: Polygon"
expect "Layer name: Заборы"
expect "Geometry: Line String"
expect "Feature Count: 2"
expect "code (String) = ЗД"
expect "layer (String) = Бордюры"
expect "POLYGON ((2325398.486 593550.01,2325475.812 593593.89,2325529.168 593564.396,"
expect "LINESTRING (2325489.149 593562.111,2325453.304 593510.556,2325290.355 593614.055)"
echo "line work read back: DXF and GeoPackage as built"
