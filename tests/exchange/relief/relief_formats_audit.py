# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

"""Reads the relief written to DXF, MapInfo, GeoJSON, KML and LandXML back
with ogr2ogr, ezdxf (the DXF's 3DFACEs) and Python's XML reader, against the
GeoPackage of the same run.

Usage: relief_formats_audit.py FOLDER SCHEMA CRS

FOLDER holds what relief.batch wrote; SCHEMA is the LandXML schema; CRS the
system the GeoJSON and KML were written from. The GeoPackage (no CRS) holds
the model as computed: every other file must hold the same triangles in the
same order and the same contours, to the millimetre; the files in
longitude/latitude are taken back into CRS by ogr2ogr first. Exits 1 with
the reasons.
"""
import csv
import io
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

import ezdxf

MM = 0.001
NS = {"l": "http://www.landxml.org/schema/LandXML-1.2"}


def read(path, layer, crs=None, where=None):
    """The features of a layer: (attributes, [(east, north, h), ...]) in order."""
    args = ["ogr2ogr", "-f", "CSV", "-lco", "GEOMETRY=AS_WKT", "/vsistdout/", path, layer]
    if crs:
        args[1:1] = ["-t_srs", crs]
    if where:
        args[1:1] = ["-where", where]
    text = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    features = []
    for row in csv.DictReader(io.StringIO(text)):
        wkt = row.pop("WKT")
        values = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?(?:e-?\d+)?", wkt)]
        step = 3 if wkt.split("(")[0].strip().endswith("Z") else 2
        points = [tuple(values[i:i + step]) + ((0.0,) if step == 2 else ()) for i in range(0, len(values), step)]
        features.append((row, points))
    return features


def near(a, b, heights):
    return all(abs(p[0] - q[0]) < MM and abs(p[1] - q[1]) < MM and (not heights or abs(p[2] - q[2]) < MM)
               for p, q in zip(a, b))


def same_points(a, b, heights=True):
    """The same vertices in the same order; a closed ring may start at any
    corner and turn either way (GeoJSON turns exterior rings
    counter-clockwise)."""
    if len(a) != len(b):
        return False
    if len(a) < 4 or a[0] != a[-1] or b[0] != b[-1]:
        return near(a, b, heights)
    corners = a[:-1]
    for turned in (corners, corners[::-1]):
        for start in range(len(turned)):
            if near(turned[start:] + turned[:start], b[:-1], heights):
                return True
    return False


def compare(errors, name, got, expected, heights=True, attributes=()):
    if len(got) != len(expected):
        errors.append("%s: %d features, expected %d" % (name, len(got), len(expected)))
        return
    for i, ((row, points), (want_row, want_points)) in enumerate(zip(got, expected)):
        if not same_points(points, want_points, heights):
            errors.append("%s: feature %d at %r, expected %r" % (name, i + 1, points[:3], want_points[:3]))
            return
        for field in attributes:
            if abs(float(row[field]) - float(want_row[field])) > 1e-9:
                errors.append("%s: feature %d has %s %s, expected %s" % (name, i + 1, field, row[field],
                                                                       want_row[field]))
                return


def landxml(errors, path, schema, tin):
    result = subprocess.run(["xmllint", "--noout", "--schema", schema, path], capture_output=True, text=True)
    if result.returncode != 0:
        errors.append("landxml: not valid: " + result.stderr.strip()[-300:])
    root = ET.parse(path).getroot()
    definition = root.find("l:Surfaces/l:Surface/l:Definition", NS)
    if definition is None or definition.get("surfType") != "TIN":
        errors.append("landxml: no TIN surface")
        return
    points = {int(p.get("id")): tuple(float(v) for v in p.text.split()) for p in definition.findall("l:Pnts/l:P", NS)}
    faces = definition.findall("l:Faces/l:F", NS)
    corners = [[int(i) for i in f.text.split()] for f in faces]
    # LandXML writes north east elevation; the GIS files east north height.
    as_gis = [[(points[i][1], points[i][0], points[i][2]) for i in face] for face in corners]
    compare(errors, "landxml faces", [({}, p) for p in as_gis], [({}, p[:3]) for _, p in tin])
    for number, (face, element) in enumerate(zip(corners, faces), start=1):
        for side, across in enumerate(int(n) for n in element.get("n").split()):
            edge = {face[side], face[(side + 1) % 3]}
            if across and not edge <= set(corners[across - 1]):
                errors.append("landxml: face %d names face %d across a side they do not share" % (number, across))
                return
            if across and number not in [int(n) for n in faces[across - 1].get("n").split()]:
                errors.append("landxml: faces %d and %d are not each other's neighbours" % (number, across))
                return


def main(folder, schema, crs):
    errors = []
    os.chdir(folder)
    tin = read("relief.gpkg", "tin")
    contours = read("relief.gpkg", "contours")
    if not tin or not contours:
        errors.append("gpkg: no relief to compare with")
    # The DXF's TIN: 3DFACEs (fourth corner the third), which GDAL reads as
    # closed 3D triangles.
    faces = [({}, [tuple(v) for v in face.wcs_vertices(close=True)])
             for face in ezdxf.readfile("relief.dxf").modelspace().query("3DFACE[layer=='TIN']")]
    compare(errors, "dxf tin (ezdxf)", faces, tin)
    compare(errors, "dxf tin (ogr2ogr)", read("relief.dxf", "entities", where="Layer = 'TIN'"), tin)
    compare(errors, "mif tin", read("relief_tin.mif", "relief_tin"), tin, heights=False)
    compare(errors, "mif contours", read("relief_contours.mif", "relief_contours"), contours, heights=False,
            attributes=("h", "index"))
    compare(errors, "geojson tin", read("relief_tin.geojson", "tin", crs), tin)
    compare(errors, "geojson contours", read("relief_contours.geojson", "contours", crs), contours,
            attributes=("h", "index"))
    compare(errors, "kml tin", read("relief.kml", "tin", crs), tin)
    compare(errors, "kml contours", read("relief.kml", "contours", crs), contours)
    landxml(errors, "relief.xml", schema, tin)
    for error in errors:
        print(error)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
