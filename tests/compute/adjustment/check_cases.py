#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers
"""Independent computation of the checked free-station cases.

Written apart from the C++ module: the Jacobian by central differences of
the observation functions, the solution by numpy's lstsq, angles through
math.atan2 on (dY, dX). Prints for each case the rows (rounded as an
instrument shows them) and the figures the test expects.
Run with Debian's python: /usr/bin/python3 check_cases.py
"""
import math
import numpy as np

RHO = 180 * 3600 / math.pi


def dms(a):
    """Degrees to (d, m, s) rounded to whole seconds."""
    s = round(a * 3600) % (360 * 3600)
    return (s // 3600, (s % 3600) // 60, s % 60)


def dms_deg(t):
    return t[0] + t[1] / 60 + t[2] / 3600


def rows_for(station, omega, i, mo, known, shifts):
    """Rows read at the true station, rounded, then shifted by `shifts`
    (seconds of ГУ, mm of slope distance) to give residuals."""
    rows = []
    for (name, x, y, h, with_distance), (dr, ds) in zip(known, shifts):
        dx, dy = x - station[0], y - station[1]
        d = math.hypot(dx, dy)
        rise = h - station[2] - i + 1.3
        v = math.degrees(math.atan2(rise, d))
        gu = (math.degrees(math.atan2(dy, dx)) - omega) % 360
        gu = dms((gu + dr / 3600) % 360)
        vu = dms(mo - v)
        slope = round(math.hypot(d, rise) + ds / 1000, 3) if with_distance else 0.0
        rows.append((name, (x, y, h), gu, slope, 1.3, vu))
    return rows


def adjust(rows, i, mo, sr=5.0, a=2.0, b=2.0, start=(0, 0, 0)):
    obs = []  # (kind, k, value, weight)
    for k, (_, p, gu, slope, t, vu) in enumerate(rows):
        obs.append(("r", k, math.radians(dms_deg(gu)), (RHO / sr) ** 2))
        if slope > 0:
            v = math.radians(mo - dms_deg(vu))
            d = slope * math.cos(v)
            obs.append(("d", k, d, (1000 / (a + b * d / 1000)) ** 2))

    def f(x, o):
        kind, k, _, _ = o
        p = rows[k][1]
        if kind == "r":
            return math.atan2(p[1] - x[1], p[0] - x[0]) - x[2]
        return math.hypot(p[0] - x[0], p[1] - x[1])

    def resid(x):  # observed - computed
        out = []
        for o in obs:
            r = o[2] - f(x, o)
            if o[0] == "r":
                r = math.remainder(r, 2 * math.pi)
            out.append(r)
        return np.array(out)

    x = np.array(start, dtype=float)
    P = np.diag([o[3] for o in obs])
    for _ in range(50):
        A = np.zeros((len(obs), 3))
        for j in range(3):
            e = np.zeros(3)
            e[j] = 1e-6 if j < 2 else 1e-9
            A[:, j] = [(f(x + e, o) - f(x - e, o)) / (2 * e[j]) for o in obs]
        W = np.sqrt(P)
        dx = np.linalg.lstsq(W @ A, W @ resid(x), rcond=None)[0]
        x = x + dx
        if abs(dx[0]) < 1e-9 and abs(dx[1]) < 1e-9:
            break
    v = -resid(x)
    n = len(obs) - 3
    s0 = math.sqrt(v @ P @ v / n)
    Q = np.linalg.inv(A.T @ P @ A)
    heights = []
    for (_, p, gu, slope, t, vu) in rows:
        vv = math.radians(mo - dms_deg(vu))
        if slope > 0:
            d = slope * math.cos(vv)
            dh = i - t + slope * math.sin(vv)
        else:
            d = math.hypot(p[0] - x[0], p[1] - x[1])
            dh = i - t + d * math.tan(vv)
        heights.append((1 / d ** 2, p[2] - dh))
    H = sum(w * h for w, h in heights) / sum(w for w, _ in heights)
    return x, H, s0, math.sqrt(s0 ** 2 * Q[0, 0]), math.sqrt(s0 ** 2 * Q[1, 1]), n


CASES = [
    ("resection on four points", (1000.0, 1200.0, 100.0), 31.25, 1.5, 90.0,
     [("101", 1180.0, 1150.0, 101.2, False), ("102", 1050.0, 1420.0, 99.4, False),
      ("103", 820.0, 1310.0, 100.9, False), ("104", 870.0, 1010.0, 98.7, False)],
     [(0, 0), (4, 0), (-3, 0), (2, 0)]),
    ("directions and distances", (5000.0, 5000.0, 120.0), 200.5, 1.62, 90.0,
     [("A", 5140.0, 5030.0, 121.5, True), ("B", 5020.0, 5160.0, 118.2, True),
      ("C", 4880.0, 4950.0, 120.9, True)],
     [(0, 0), (3, 2), (-4, -3)]),
]

for name, st, omega, i, mo, known, shifts in CASES:
    rows = rows_for(st, omega, i, mo, known, shifts)
    x, H, s0, mx, my, n = adjust(rows, i, mo, start=(st[0], st[1], math.radians(omega)))
    print(name)
    for r in rows:
        print("   ", r)
    print("    X %.5f Y %.5f H %.5f omega %.8f deg sigma0 %.5f mX %.4f mm mY %.4f mm r %d"
          % (x[0], x[1], H, math.degrees(x[2]) % 360, s0, mx * 1000, my * 1000, n))
