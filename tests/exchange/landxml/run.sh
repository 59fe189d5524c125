#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# The test example exported to LandXML through tessarel-batch: both files
# valid against the schema (xmllint), their points read back (Python's XML
# reader) in LandXML's order north east elevation, and the coordinate system
# named in the file taking a point where cs2cs takes it with the one given;
# then a coded survey's line work as PlanFeatures, and a job with a station
# set up twice (its repeats written once, a name with two positions refused).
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
  xmllint --noout --schema "$here/LandXML-1.2.xsd" "$f" || fail "$f is not valid LandXML 1.2"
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

# The line work as PlanFeatures: a group a code-table layer, a feature a
# line through its points' positions (north east, and the height in 3-D
# only), the building's outline closed; the surveyed points with their codes.
mkdir coded && cd coded
cp "$here/../../e2e/linework_test_example/given/"* .
"$batch" "$here/coded.batch" >coded.out 2>&1
for f in plane.xml solid.xml; do
  xmllint --noout --schema "$here/LandXML-1.2.xsd" "$f" || fail "$f is not valid LandXML 1.2"
done
/usr/bin/python3 - plane.xml solid.xml <<'PY' || fail "line work read back"
import sys
import xml.etree.ElementTree as ET
ns = {"l": "http://www.landxml.org/schema/LandXML-1.2"}
# Points 5, 6, 8 of the fence ЗАБ.1 and 2, 3, 4 of the building, as the
# line-work list gives them: north, east, height.
points = {"5": "593562.111 2325489.149 186.238", "6": "593510.556 2325453.304 258.938",
          "8": "593614.055 2325290.355 239.952", "2": "593550.010 2325398.486 239.967"}
for path, heights in (("plane.xml", False), ("solid.xml", True)):
    root = ET.parse(path).getroot()
    groups = {g.get("name"): g.findall("l:PlanFeature", ns) for g in root.findall("l:PlanFeatures", ns)}
    assert {k: len(v) for k, v in groups.items()} == {"Здания": 1, "Заборы": 2, "Бордюры": 1}, (path, groups)
    def chain(feature):
        lines = feature.findall("l:CoordGeom/l:Line", ns)
        ends = [l.find("l:Start", ns).text for l in lines[:1]] + [l.find("l:End", ns).text for l in lines]
        assert all(lines[i].find("l:End", ns).text == lines[i + 1].find("l:Start", ns).text
                   for i in range(len(lines) - 1)), path
        return ends
    want = lambda name: " ".join(points[name].split()[:3 if heights else 2])
    fence = [f for f in groups["Заборы"] if f.get("name") == "ЗАБ.1"][0]
    assert chain(fence) == [want("5"), want("6"), want("8")], (path, chain(fence))
    building = chain(groups["Здания"][0])
    assert len(building) == 5 and building[0] == building[-1] == want("2"), (path, building)
    survey = {p.get("name"): p.get("code") for g in root.findall("l:CgPoints", ns) if g.get("name") == "survey"
              for p in g.findall("l:CgPoint", ns)}
    assert survey["2"] == "ЗД" and survey["49"] == "ЗАБ" and survey["HelenJKT"] == "survey", survey
PY
cd ..

# A station set up twice and a point surveyed from it twice: written once a
# group when the repeats agree (the report says which), refused with each
# name and its positions when they do not, nothing written then.
mkdir repeats && cd repeats
block=$'BazaJKT0\r\n1.620     89 59 55\r\nHelen\r\nHelenJKT   0  0  0   500.000   0.000  89 59 55\r\n'
cp "$here/../../../src/commands/data/PluzLeicaDat.txt" base.txt
{ cat base.txt; printf '\r\n%s2         30 26 24   115.732   1.600  77 54 18\r\n' "$block"; } > twice.txt
{ cat base.txt; printf '\r\n%s2         30 26 24   115.832   1.600  77 54 18\r\n' "$block"; } > apart.txt
"$batch" "$here/repeats.batch" >repeats.out 2>&1
xmllint --noout --schema "$here/LandXML-1.2.xsd" twice.xml || fail "twice.xml is not valid LandXML 1.2"
grep -q 'Слой stations: повторённые точки с теми же координатами (в пределах 1 мм) записаны по одному разу: "BazaJKT0"' \
  repeats.out || fail "the station set up twice not reported"
grep -q 'под одним именем там точки с разными координатами (дальше 1 мм): "2" (X 593550.010, Y 2325398.486, H 239.967 и X 593550.053, Y 2325398.399, H 239.988)' \
  repeats.out || fail "the point with two positions not refused with both"
[ ! -e apart.xml ] || fail "apart.xml written"
/usr/bin/python3 - twice.xml <<'PYX' || fail "repeats read back"
import sys
import xml.etree.ElementTree as ET
ns = {"l": "http://www.landxml.org/schema/LandXML-1.2"}
root = ET.parse(sys.argv[1]).getroot()
for group in root.findall("l:CgPoints", ns):
    names = [p.get("name") for p in group.findall("l:CgPoint", ns)]
    assert len(names) == len(set(names)), (group.get("name"), names)
stations = {p.get("name"): p.text for g in root.findall("l:CgPoints", ns) if g.get("name") == "stations"
            for p in g.findall("l:CgPoint", ns)}
assert stations["BazaJKT0"].split() == ["593500.000", "2325500.000", "215.700"], stations
PYX
cd ..

[ $failed = 0 ] || { cat out.txt; exit 1; }
