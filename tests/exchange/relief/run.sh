#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# The relief of the test example exported to every format through
# tessarel-batch, read back with ezdxf and ogrinfo (relief_audit.py), ogr2ogr
# and xmllint (relief_formats_audit.py).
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
grep -qx "message: Рельеф в файл формата CSV не записан: формат его не принимает" out.txt ||
  { echo "the CSV's report does not say the relief was left out"; exit 1; }
/usr/bin/python3 "$here/relief_formats_audit.py" . "$here/../landxml/LandXML-1.2.xsd" \
  "+proj=tmerc +lat_0=0 +lon_0=61 +k=1 +x_0=2300000 +y_0=-5400000 +ellps=krass +units=m +no_defs"
