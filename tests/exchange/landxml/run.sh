#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# The test example exported to LandXML through tessarel-batch: both files
# valid against the schema (xmllint), their points read back (Python's XML
# reader) in LandXML's order north east elevation, and the coordinate system
# named in the file taking a point where cs2cs takes it with the one given.
set -u
batch=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$batch" "$here/example.batch" >out.txt 2>&1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for f in zone.xml local.xml; do
  xmllint --noout --schema "$here/LandXML-1.2-excerpt.xsd" "$f" || fail "$f is not valid LandXML 1.2"
done
grep -q 'Файл "local.xml" существует. Перезаписать? -> no' out.txt || fail "local.xml replaced without a question"

/usr/bin/python3 - zone.xml local.xml <<'PY' || fail "points read back"
import sys
import xml.etree.ElementTree as ET
ns = {"l": "http://www.landxml.org/schema/LandXML-1.2"}
expected = {"control": 7, "stations": 6, "survey": 16}
for path in sys.argv[1:]:
    root = ET.parse(path).getroot()
    groups = {g.get("name"): g.findall("l:CgPoint", ns) for g in root.findall("l:CgPoints", ns)}
    assert {k: len(v) for k, v in groups.items()} == expected, (path, {k: len(v) for k, v in groups.items()})
    baza = [p for p in groups["control"] if p.get("name") == "BazaJKT0"][0]
    assert baza.text.split() == ["593500.000", "2325500.000", "215.700"] and baza.get("code") == "control", baza.text
    two = [p for p in groups["survey"] if p.get("name") == "2"][0]
    assert two.text.split() == ["593550.010", "2325398.486", "239.967"], two.text
    assert root.find("l:Units/l:Metric", ns).get("linearUnit") == "meter"
    has_crs = root.find("l:CoordinateSystem", ns) is not None
    assert has_crs == (path == "zone.xml"), path
PY

# The CRS in the file: BazaJKT0 to longitude/latitude through it and through
# the one given agree within 1 mm.
wkt=$(/usr/bin/python3 -c "
import sys, xml.etree.ElementTree as ET
print(ET.parse('zone.xml').getroot().find('{http://www.landxml.org/schema/LandXML-1.2}CoordinateSystem').get('ogcWktCode'))")
given="+proj=tmerc +lat_0=0 +lon_0=61 +k=1 +x_0=2300000 +y_0=-5400000 +ellps=krass +units=m +no_defs"
a=$(echo "2325500 593500 0" | cs2cs -f %.10f $given +to EPSG:4326)
b=$(echo "2325500 593500 0" | cs2cs -f %.10f "$wkt" EPSG:4326)
/usr/bin/python3 - "$a" "$b" <<'PY' || fail "the file's CRS moves the point"
import math, sys
lat1, lon1 = map(float, sys.argv[1].split()[:2]); lat2, lon2 = map(float, sys.argv[2].split()[:2])
d = math.hypot((lon1 - lon2) * 111320 * math.cos(math.radians(lat1)), (lat1 - lat2) * 110574)
sys.exit(0 if d < 0.001 else "%.4f m apart" % d)
PY

[ $failed = 0 ] || { cat out.txt; exit 1; }
