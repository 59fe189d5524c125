#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers
"""Independent check of the free stations FS1 and FS3 of this case.

Reads given/ObCat.txt, given/PluzLeicaDat.txt and expected/Taheo, adjusts
FS1 with the computation of tests/compute/adjustment/check_cases.py (rows
to P1, P2 (its first row), P3, P4 from the catalog and T5 as Taheo records
it; FS3 from P1..P4) and prints each station beside its record in
expected/Taheo.
Run with Debian's python from this folder: /usr/bin/python3 check.py
"""
import math
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
cases_file = os.path.join(here, "..", "..", "compute", "adjustment", "check_cases.py")

def lines(path):
    return open(path, "rb").read().decode("cp1251").split("\r\n")

cat = {w[0]: tuple(map(float, w[1:4])) for w in (l.split() for l in lines(os.path.join(here, "given", "ObCat.txt"))[1:]) if len(w) == 4}
taheo = {}
for l in lines(os.path.join(here, "expected", "Taheo"))[1:]:
    w = l.split()
    if len(w) == 4 and w[0] not in taheo:
        taheo[w[0]] = tuple(map(float, w[1:4]))

# The adjustment of check_cases.py, without running its own cases.
src = open(cases_file).read().split("CASES = [")[0]
ns = {}
exec(compile(src, cases_file, "exec"), ns)
field = lines(os.path.join(here, "given", "PluzLeicaDat.txt"))
ok = True
for station, guess in (("FS1", (1010, 1100, 37.5)), ("FS3", (1100, 1000, 301.25))):
    start = field.index(station)
    i = float(field[start + 1].split()[0])
    rows, seen = [], set()
    for l in field[start + 3:]:
        if not l.strip():
            break
        w = l.split()
        name = w[0]
        known = cat.get(name) or (taheo.get(name) if name == "T5" else None)
        if known is None or name in seen:
            continue
        seen.add(name)
        gu = tuple(int(x) for x in w[1:4])
        vu = tuple(int(x) for x in w[6:9])
        rows.append((name, known, gu, float(w[4]), float(w[5]), vu))
    x, H, s0, mx, my, n = ns["adjust"](rows, i, 90.0, start=(guess[0], guess[1], math.radians(guess[2])))
    print("%s independent: X %.3f Y %.3f H %.3f  omega %.6f deg  m0 %.3f  mX %.1f mm  mY %.1f mm  r %d"
          % (station, x[0], x[1], H, math.degrees(x[2]) % 360, s0, mx * 1000, my * 1000, n))
    print("%s in Taheo:    X %.3f Y %.3f H %.3f" % ((station,) + taheo[station]))
    ok = ok and all(abs(a - b) < 0.0006 for a, b in zip((x[0], x[1], H), taheo[station]))
print("agree" if ok else "DISAGREE")
sys.exit(0 if ok else 1)
