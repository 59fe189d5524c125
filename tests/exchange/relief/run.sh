#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# The relief of the test example exported to DXF, GeoPackage and Shapefile
# through tessarel-batch, read back with ezdxf and ogrinfo (relief_audit.py).
set -eu
batch=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$batch" "$here/relief.batch" >out.txt
triangles=$(sed -n 's/^message: Треугольников: \([0-9]*\)$/\1/p' out.txt)
contours=$(sed -n 's/^message: Горизонталей: \([0-9]*\),.*/\1/p' out.txt)
[ -n "$triangles" ] && [ -n "$contours" ] || { echo "no relief report"; cat out.txt; exit 1; }
grep -qx "message: Слой tin: треугольников $triangles" out.txt || { echo "no tin layer reported"; exit 1; }
/usr/bin/python3 "$here/relief_audit.py" . "$triangles" "$contours"
