"""Reads an exported DXF with ezdxf, as a CAD user's other program would.

Usage: dxf_audit.py FILE [LAYER=POINTS | LAYER=lines:COUNT | LAYER:NAME=E,N,H] ...

  LAYER=POINTS        the layer holds POINTS POINT entities and two text
                      labels (name, height) per point
  LAYER=lines:COUNT   the layer holds COUNT polylines
  LAYER:NAME=E,N,H    a label NAME on the layer, beside a POINT at E, N, H

The file must read and audit without an error, and the labels' names are
compared as ezdxf decodes them. Exits 1 with the reasons.
"""
import sys
from collections import Counter

import ezdxf
from ezdxf import recover

def main(path, checks):
    errors = []
    # The recovering loader decodes the \U+XXXX escapes of text (upper-case
    # hex, as CAD programs write them) the way a CAD program shows them.
    doc, auditor = recover.readfile(path)
    if auditor.has_errors:
        errors += ["audit: %s" % e.message for e in auditor.errors]
    msp = doc.modelspace()
    kinds = Counter((e.dxftype(), e.dxf.layer) for e in msp)
    layer_names = {layer.dxf.name for layer in doc.layers}
    labels = [(e.dxf.layer, e.dxf.text, e.dxf.insert) for e in msp.query("MTEXT TEXT")]

    for check in checks:
        if ":" in check.split("=")[0]:
            layer_name, rest = check.split(":", 1)
            name, coords = rest.rsplit("=", 1)
            e, n, h = (float(v) for v in coords.split(","))
            near = [p for p in msp.query("POINT[layer=='%s']" % layer_name)
                    if abs(p.dxf.location.x - e) < 1e-6 and abs(p.dxf.location.y - n) < 1e-6
                    and abs(p.dxf.location.z - h) < 1e-6]
            if not near:
                errors.append("%s: no POINT at %s" % (layer_name, coords))
            if not any(l == layer_name and t == name and abs(i.x - e) < 2 and abs(i.y - n) < 2
                       for l, t, i in labels):
                errors.append("%s: no label %r beside %s" % (layer_name, name, coords))
            continue
        layer_name, expected = check.split("=")
        if layer_name not in layer_names:
            errors.append("no DXF layer %s" % layer_name)
        if expected.startswith("lines:"):
            count = int(expected[len("lines:"):])
            got = kinds[("POLYLINE", layer_name)] + kinds[("LWPOLYLINE", layer_name)]
            if got != count:
                errors.append("%s: %d polylines, expected %d" % (layer_name, got, count))
        else:
            count = int(expected)
            got_points = kinds[("POINT", layer_name)]
            got_labels = kinds[("MTEXT", layer_name)] + kinds[("TEXT", layer_name)]
            if got_points != count or got_labels != 2 * count:
                errors.append("%s: %d POINT and %d labels, expected %d and %d"
                              % (layer_name, got_points, got_labels, count, 2 * count))
    for error in errors:
        print(path + ": " + error)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
