# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

"""Reads the relief's layers of an export back with ezdxf and ogrinfo.

Usage: relief_audit.py FOLDER TRIANGLES CONTOURS

FOLDER holds relief.dxf, relief.gpkg and the set relief_*.shp written by
relief.batch; TRIANGLES and CONTOURS are the counts the relief reported.
Every reader must find the same triangles and contours: the DXF's TIN as
closed 3D polylines, its contours at their height on Горизонтали and
Горизонтали_утолщенные (every fifth metre), the GIS layers tin (3D polygons)
and contours (h, index). Exits 1 with the reasons.
"""
import os
import re
import subprocess
import sys

import ezdxf


def ogrinfo(*args):
    return subprocess.run(["ogrinfo", "-ro", "-q", *args], check=True, capture_output=True, text=True).stdout


def main(folder, triangles, contours):
    errors = []
    doc = ezdxf.readfile(os.path.join(folder, "relief.dxf"))
    if doc.audit().has_errors:
        errors.append("dxf: audit errors")
    msp = doc.modelspace()
    tin = msp.query("POLYLINE[layer=='TIN']")
    if len(tin) != triangles:
        errors.append("dxf: %d TIN polylines, expected %d" % (len(tin), triangles))
    for face in tin:
        points = [tuple(v.dxf.location) for v in face.vertices]
        if not face.is_3d_polyline or len(points) < 4 or points[0] != points[-1] and not face.is_closed:
            errors.append("dxf: a TIN face is not a closed 3D polyline: %r" % (points,))
            break
    lines = {}
    for layer in ("Горизонтали", "Горизонтали_утолщенные"):
        lines[layer] = list(msp.query("LWPOLYLINE POLYLINE[layer=='%s']" % layer))
        for line in lines[layer]:
            h = line.dxf.elevation if line.dxftype() == "LWPOLYLINE" else line.vertices[0].dxf.location.z
            index = abs(h / 5 - round(h / 5)) < 1e-9
            if index != (layer == "Горизонтали_утолщенные") or abs(h - round(h)) > 1e-9:
                errors.append("dxf: contour at %g on layer %s" % (h, layer))
                break
    if sum(len(v) for v in lines.values()) != contours or not lines["Горизонтали_утолщенные"]:
        errors.append("dxf: contours %r, expected %d" % ({k: len(v) for k, v in lines.items()}, contours))

    for source, prefix in (("relief.gpkg", ""), ("relief_tin.shp", "relief_"), ("relief_contours.shp", "relief_")):
        path = os.path.join(folder, source)
        layer = prefix + ("contours" if "contours" in source else "tin")
        summary = subprocess.run(["ogrinfo", "-ro", "-so", path, layer], check=True, capture_output=True,
                                 text=True).stdout
        count = int(re.search(r"Feature Count: (\d+)", summary).group(1))
        if layer.endswith("tin"):
            if "3D Polygon" not in summary or count != triangles:
                errors.append("%s: %s is not %d 3D polygons" % (source, layer, triangles))
        else:
            if "3D Line String" not in summary or count != contours or not re.search(r"\bh: Real", summary) \
                    or not re.search(r"\bindex: Integer", summary):
                errors.append("%s: %s is not %d 3D lines with h and index" % (source, layer, contours))
            for h, index in re.findall(r"h \(Real\) = ([-0-9.]+)\n\s+index \(Integer\) = (\d)", ogrinfo(path, layer)):
                h = float(h)
                if (abs(h / 5 - round(h / 5)) < 1e-9) != (index == "1"):
                    errors.append("%s: contour %g has index %s" % (source, h, index))
                    break
    for error in errors:
        print(error)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]), int(sys.argv[3])))
