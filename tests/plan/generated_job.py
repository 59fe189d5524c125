#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

"""Writes a generated job into the current folder: GenCat.txt (a station and
its orientation mark 71 km away) and GenDat.txt (one station block sighting
N points about 12 m apart round the station, as a surveyor shoots a site).
Usage: generated_job.py N SEED"""

import math
import random
import sys

count, seed = int(sys.argv[1]), int(sys.argv[2])
rng = random.Random(seed)
station = (593500.0, 2325500.0, 200.0)
mark = (640000.0, 2375000.0, 300.0)


def bearing(frm, to):
    return math.degrees(math.atan2(to[1] - frm[1], to[0] - frm[0])) % 360


def dms(angle):
    seconds = round(angle * 3600) % (360 * 3600)
    return "%d %d %d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)


with open("GenCat.txt", "w", newline="\r\n") as f:
    f.write("2\n")
    f.write("S1 %.3f %.3f %.3f\n" % station)
    f.write("Far %.3f %.3f %.3f\n" % mark)

side = math.ceil(math.sqrt(count + 1))
rows = []
k = 0
for i in range(side):
    for j in range(side):
        if len(rows) == count:
            break
        x = station[0] + 12 * (i - side // 2) + rng.uniform(-3, 3)
        y = station[1] + 12 * (j - side // 2) + rng.uniform(-3, 3)
        distance = math.hypot(x - station[0], y - station[1])
        if distance < 3:
            continue
        k += 1
        reading = (bearing(station, (x, y)) - bearing(station, mark)) % 360
        zenith = 90 + rng.uniform(-3, 3)
        slope = distance / math.sin(math.radians(zenith))
        rows.append("G%d %s %.3f 1.600 %s" % (k, dms(reading), slope, dms(zenith)))

with open("GenDat.txt", "w", newline="\r\n") as f:
    f.write("S1\n1.620 90 0 0\nFar\n")
    for row in rows:
        f.write(row + "\n")
