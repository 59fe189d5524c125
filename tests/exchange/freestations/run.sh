#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# The free stations of tests/e2e/survey_free_station (FS1 from P1, P2, P3,
# T5, P4; FS3 from P1..P4; FS2 refused) exported through tessarel-batch and
# read back with the independent readers: the DXF with ezdxf (Debian's
# python3), the GeoPackage and the Shapefiles with ogrinfo, the LandXML with
# xmllint. Each has the layer freestations and the adjustment's lines
# freesights, and the free stations are not in stations.
set -u
batch=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$here/../../e2e/survey_free_station/given/"* .
"$batch" "$here/freestations.batch" >out.txt 2>&1
failed=0
fail() { echo "FAIL: $*"; failed=1; }
grep -qx "message: Слой freestations: точек 2" out.txt || fail "no freestations layer reported"
grep -qx "message: Слой freesights: линий 9" out.txt || fail "no freesights layer reported"

/usr/bin/python3 "$here/../dxf_audit.py" fs.dxf stations=3 freestations=2 freesights=lines:9 \
  freestations:FS1=1099.999,1009.999,100.4 freestations:FS3=1000.001,1100,100.2 || fail "DXF audit"
/usr/bin/python3 - fs.dxf <<'PY' || fail "DXF lines of the adjustment"
import sys
import ezdxf
msp = ezdxf.readfile(sys.argv[1]).modelspace()
lines = [[tuple(round(c, 3) for c in v) for v in (e.points() if e.dxftype() == "POLYLINE" else e.vertices_in_wcs())]
         for e in msp.query("POLYLINE LWPOLYLINE[layer=='freesights']")]
assert [(1099.999, 1009.999, 100.4), (1160.0, 1020.0, 100.9)] in lines, lines   # FS1 -> T5
assert [(1000.001, 1100.0, 100.2), (980.0, 870.0, 100.7)] in lines, lines       # FS3 -> P4
PY

expect() {  # expect FILE TEXT: ogrinfo of the file holds the text
  grep -qF -- "$2" <<<"$(ogrinfo -ro -al "$1")" || fail "$1: no \"$2\""
}
expect fs.gpkg "Layer name: freestations"
expect fs.gpkg "Layer name: freesights"
expect fs.gpkg "kind (String) = free"
expect fs.gpkg "POINT Z (1099.999 1009.999 100.4)"
expect fs.gpkg "LINESTRING Z (1099.999 1009.999 100.4,1160 1020 100.9)"
expect fs_freestations.shp "Feature Count: 2"
expect fs_freesights.shp "Feature Count: 9"
expect fs_freesights.shp "target (String) = T5"
if ogrinfo -ro -al fs.gpkg stations | grep -q "name (String) = FS3"; then fail "FS3 among the stations"; fi

grep -qx "FS1;1009.999;1099.999;100.400;free" fs.csv || fail "FS1 not of kind free in the CSV"

# LandXML takes a name once a group (the case above surveys P1 three times):
# a job of one free station on directions only, and a point from it.
mkdir landxml && cd landxml
cp "$here/../../e2e/survey_free_station/given/ObCat.txt" .
printf '%s\r\n' FS3 ' 1.600     90  0  0' '*' \
  '      P1 103 45  0     0.000  1.300  89 11 23' '      P2 153 57 25     0.000  1.300  90 10 54' \
  '      P3 196 45 44     0.000  1.300  89 37  0' '      P4 243 43 13     0.000  1.300  89 57  1' \
  '      61   5 37 12    50.002  1.300  90 34 23' >PluzLeicaDat.txt
printf 'set FileNameEdit1 ObCat.txt\nset FileNameEdit2 PluzLeicaDat.txt\nclick Button3\nexport landxml fs.xml\n' >landxml.batch
"$batch" landxml.batch >out.txt 2>&1
xmllint --noout --schema "$here/../landxml/LandXML-1.2.xsd" fs.xml || fail "fs.xml is not valid LandXML 1.2"
[ "$(xmllint --xpath "string(//*[local-name()='CgPoints'][@name='freestations']/*[@name='FS3']/@code)" fs.xml)" = free ] ||
  fail "FS3 not in the LandXML group freestations"
[ "$(xmllint --xpath "count(//*[local-name()='CgPoint'][@name='FS3'])" fs.xml)" = 1 ] || fail "FS3 in two groups"
[ "$failed" = 0 ] || cat ../out.txt out.txt
exit $failed
