#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# The export's coordinate systems read back by independent readers: a known
# point taken to longitude/latitude through each written file (ogr2ogr,
# gdalsrsinfo) agrees with cs2cs's direct transformation within 1 mm; a
# format that cannot hold the system is refused and writes nothing; a
# GeoPackage without a system is undefined Cartesian; a DXF is in metres.
set -u
batch=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$here/ObCat.txt" .
"$batch" "$here/faults.batch" >out.txt 2>&1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

krass="+proj=tmerc +lat_0=0 +lon_0=61 +k=1 +x_0=2300000 +y_0=-5400000 +ellps=krass +units=m +no_defs"
shift7="+proj=tmerc +lat_0=0 +lon_0=61 +k=1 +x_0=2300000 +y_0=-5400000 +ellps=krass +towgs84=23.57,-140.95,-79.8,0,0.35,0.79,-0.22 +units=m +no_defs"
shift3="+proj=tmerc +lat_0=0 +lon_0=61 +k=1 +x_0=2300000 +y_0=-5400000 +ellps=krass +towgs84=23.57,-140.95,-79.8 +units=m +no_defs"

# Longitude and latitude of BazaJKT0 (X 593500, Y 2325500) at height H
# (default 215.7; 0 for the 2-D MapInfo file) straight from cs2cs ...
direct() { echo "2325500 593500 ${2:-215.7}" | cs2cs -f %.10f $1 +to EPSG:4326 | awk '{print $2, $1}'; }
# ... and through the written file, as ogr2ogr reads it.
through() {
  ogr2ogr -f CSV /vsistdout/ "$1" -t_srs EPSG:4326 -lco GEOMETRY=AS_XY -where "name = 'BazaJKT0'" -select name "$2" |
    tail -1 | cut -d, -f1,2 | tr , ' '
}
# Within 1 mm on the ground.
agree() {
  /usr/bin/python3 - "$1" "$2" "$3" <<'PY'
import math, sys
try:
    lon1, lat1 = map(float, sys.argv[2].split()); lon2, lat2 = map(float, sys.argv[3].split())
except ValueError:
    sys.exit("%s: no position (%r, %r)" % (sys.argv[1], sys.argv[2], sys.argv[3]))
d = math.hypot((lon1 - lon2) * 111320 * math.cos(math.radians(lat1)), (lat1 - lat2) * 110574)
print("%s: %.4f m apart" % (sys.argv[1], d))
sys.exit(0 if d < 0.001 else 1)
PY
}
refused() {  # FILE: the report refuses it, and no file of its set is left
  grep -q "$1\", смещает точки на .* Файлы не записаны" out.txt || fail "$1 not refused"
  ls "${1%.*}".* >/dev/null 2>&1 && fail "a refused $1 left files"
}

# A datum given with its shift to WGS 84: the GeoPackage keeps it, MapInfo
# keeps a three-parameter shift; a Shapefile keeps a system without a shift.
agree "GeoPackage, 7-parameter shift" "$(direct "$shift7")" "$(through shifted.gpkg control)" ||
  fail "GeoPackage moved the point"
agree "MapInfo, 3-parameter shift" "$(direct "$shift3" 0)" "$(through m3_control.mif m3_control)" ||
  fail "MapInfo moved the point"
agree "Shapefile, no shift" "$(direct "$krass")" "$(through krassshp_control.shp krassshp_control)" ||
  fail "Shapefile moved the point"
grep -q 'CoordSys Earth Projection 8, 9999, 3, 23.57, -140.95, -79.8' m3_control.mif ||
  fail "MapInfo: not the Krassovsky ellipsoid with its shift"

# Formats that cannot hold the system are refused and write nothing: the
# Shapefile's .prj drops the shift (91 m), MapInfo names an ellipsoid-only
# datum WGS 84 (105 m), and GDAL's MapInfo reader turns the sign of a
# shift's scale (9 mm here).
refused shifted_control.shp
refused krass_control.mif
refused m7_control.mif

# CSV: the columns say which coordinate is which; the .prj read back by
# gdalsrsinfo takes the point where cs2cs does.
[ "$(head -1 krass.csv)" = "name;north_X;east_Y;H;kind" ] || fail "CSV header: $(head -1 krass.csv)"
prj=$(gdalsrsinfo -o proj4 krass.prj | tr -d "'" | xargs)
agree "CSV .prj" "$(direct "$krass")" "$(direct "$prj")" || fail "the CSV's .prj moved the point"

# A GeoPackage without a system: undefined Cartesian, and no reprojection.
srs=$(ogrinfo -ro -q -sql "SELECT srs_id FROM gpkg_contents WHERE table_name = 'control'" local.gpkg |
  sed -n 's/.*srs_id (Integer64) = //p')
[ "$srs" = "-1" ] || fail "GeoPackage without CRS: srs_id '$srs'"
ogr2ogr -t_srs EPSG:4326 reprojected.gpkg local.gpkg 2>/dev/null && fail "metres taken for degrees"

# DXF: metres, points shown; with a CRS the report says DXF holds none.
/usr/bin/python3 - zone.dxf <<'PY' || fail "DXF header"
import sys, ezdxf
h = ezdxf.readfile(sys.argv[1]).header
assert h["$INSUNITS"] == 6 and h["$MEASUREMENT"] == 1 and h["$PDMODE"] not in (0, 1), \
    (h["$INSUNITS"], h["$MEASUREMENT"], h["$PDMODE"])
PY
grep -q 'Файл DXF не хранит систему координат' out.txt || fail "DXF report silent about the CRS"

[ $failed = 0 ] || { cat out.txt; exit 1; }
