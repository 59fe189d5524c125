# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

"""Reads the relief's layers of an export back with ezdxf and ogrinfo.

Usage: relief_audit.py FOLDER TRIANGLES CONTOURS

FOLDER holds relief.dxf, relief.gpkg and the set relief_*.shp written by
relief.batch; TRIANGLES and CONTOURS are the counts the relief reported.
Every reader must find the same triangles and contours: the DXF's TIN as
3DFACEs (their corners are compared in relief_formats_audit.py), owned by
the model space, with handles unique and below $HANDSEED; its contours at their height on Горизонтали and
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
    path = os.path.join(folder, "relief.dxf")
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors or auditor.has_fixes:
        errors.append("dxf: audit errors %r, fixes %r" % (auditor.errors[:3], auditor.fixes[:3]))
    msp = doc.modelspace()
    tin = msp.query("3DFACE[layer=='TIN']")
    if len(tin) != triangles or len(msp.query("*[layer=='TIN']")) != triangles:
        errors.append("dxf: %d TIN faces among %d TIN entities, expected %d" % (
            len(tin), len(msp.query("*[layer=='TIN']")), triangles))
    if "TIN" not in doc.layers:
        errors.append("dxf: no layer TIN in the LAYER table")
    for face in tin:
        if face.dxf.owner != msp.block_record_handle or face.dxf.vtx3 != face.dxf.vtx2:
            errors.append("dxf: face %s owned by %s, corners %r" % (face.dxf.handle, face.dxf.owner,
                                                                    list(face.wcs_vertices())))
            break
    # The handles as written: every one once, all below the seed.
    with open(path, "rb") as f:
        lines = f.read().split(b"\n")
    pairs = list(zip((c.strip() for c in lines[0::2]), (v.rstrip(b"\r") for v in lines[1::2])))
    seed = next(int(pairs[i + 1][1], 16) for i, p in enumerate(pairs) if p == (b"9", b"$HANDSEED"))
    handles = [int(v, 16) for i, (c, v) in enumerate(pairs) if c in (b"5", b"105") and pairs[i - 1][0] != b"9"]
    if len(set(handles)) != len(handles) or max(handles) >= seed:
        errors.append("dxf: %d handles, %d different, the largest %X, the seed %X" % (
            len(handles), len(set(handles)), max(handles), seed))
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
