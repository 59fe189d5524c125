"""Reads the line work of the coded test example back from two DXF files
with ezdxf, as a CAD user's program would: PLANE written without heights,
HEIGHTS with them (--3d).

Checks: the layers named in Cyrillic, the building closed with the three
measured corners where the survey put them, the fences open, the kerb's arc
as chords that all lie on the circle through its three measured points.
"""
import math
import sys

import ezdxf

# The survey's coordinates (east, north, height) of the coded points.
P = {
    "2": (2325398.486, 593550.010, 239.967),
    "3": (2325475.812, 593593.890, 195.047),
    "4": (2325529.168, 593564.396, 248.708),
    "5": (2325489.149, 593562.111, 186.238),
    "8": (2325290.355, 593614.055, 239.952),
    "16": (2325181.053, 593779.029, 205.280),
    "17": (2325264.231, 593959.103, 205.326),
    "18": (2325404.047, 594016.544, 206.929),
    "49": (2325607.255, 593778.258, 206.971),
}
errors = []


def check(condition, text):
    if not condition:
        errors.append(text)


def near(a, b, tol=1e-6):
    return all(abs(x - y) <= tol for x, y in zip(a, b))


def circle(a, b, c):
    # Worked from `a`: squares of survey-sized coordinates would lose digits.
    ax, ay = 0.0, 0.0
    bx, by = b[0] - a[0], b[1] - a[1]
    cx, cy = c[0] - a[0], c[1] - a[1]
    d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by))
    ux = ((ax * ax + ay * ay) * (by - cy) + (bx * bx + by * by) * (cy - ay) + (cx * cx + cy * cy) * (ay - by)) / d
    uy = ((ax * ax + ay * ay) * (cx - bx) + (bx * bx + by * by) * (ax - cx) + (cx * cx + cy * cy) * (bx - ax)) / d
    return (a[0] + ux, a[1] + uy), math.hypot(ux, uy)


def polylines(doc, layer):
    out = []
    for e in doc.modelspace().query("LWPOLYLINE POLYLINE[layer=='%s']" % layer):
        if e.dxftype() == "LWPOLYLINE":
            out.append((e.dxftype(), e.closed, [(x, y, 0.0) for x, y in e.get_points("xy")]))
        else:
            out.append((e.dxftype(), e.is_closed, [tuple(v.dxf.location) for v in e.vertices]))
    return out


def audit(path, with_heights):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    check(not auditor.has_errors, "%s: audit errors" % path)
    names = {layer.dxf.name for layer in doc.layers}
    for layer in ("Здания", "Заборы", "Бордюры"):
        check(layer in names, "%s: no layer %s" % (path, layer))
    kind = "POLYLINE" if with_heights else "LWPOLYLINE"
    z = (lambda p: p) if with_heights else (lambda p: (p[0], p[1], 0.0))

    building = polylines(doc, "Здания")
    check(len(building) == 1, "%s: %d buildings" % (path, len(building)))
    if building:
        t, closed, v = building[0]
        check(t == kind and closed and len(v) == 4, "%s: building %s closed=%s with %d vertices" % (path, t, closed, len(v)))
        for i, name in enumerate(("2", "3", "4")):
            check(near(v[i], z(P[name])), "%s: building corner %s at %s" % (path, name, v[i]))

    fences = polylines(doc, "Заборы")
    check(len(fences) == 2, "%s: %d fences" % (path, len(fences)))
    if len(fences) == 2:
        check(not fences[0][1] and near(fences[0][2][0], z(P["5"])) and near(fences[0][2][-1], z(P["8"])),
              "%s: first fence %s" % (path, fences[0]))
        check(not fences[1][1] and near(fences[1][2][0], z(P["49"])) and near(fences[1][2][-1], z(P["5"])),
              "%s: second fence (joined to 5) %s" % (path, fences[1]))

    kerbs = polylines(doc, "Бордюры")
    check(len(kerbs) == 1, "%s: %d kerbs" % (path, len(kerbs)))
    if kerbs:
        v = kerbs[0][2]
        check(len(v) > 3, "%s: the kerb's arc has no chords" % path)
        check(near(v[0], z(P["16"])) and near(v[-1], z(P["18"])), "%s: kerb ends %s %s" % (path, v[0], v[-1]))
        check(any(near(p, z(P["17"])) for p in v), "%s: the kerb misses point 17" % path)
        centre, radius = circle(P["16"], P["17"], P["18"])
        worst = max(abs(math.hypot(p[0] - centre[0], p[1] - centre[1]) - radius) for p in v)
        check(worst < 1e-6, "%s: a chord vertex %.9f m off the arc's circle" % (path, worst))


audit(sys.argv[1], False)
audit(sys.argv[2], True)
if errors:
    print("\n".join(errors))
    sys.exit(1)
