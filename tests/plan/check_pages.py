#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

"""Reads a plan PDF back through poppler's words with their boxes
(pdftotext -bbox) and checks what a user would see: every point named in the
coordinate list appears on some page, and on every page the words inside the
map's frame (the labels) lie wholly inside it and none overlaps another.
With "nonempty" after the map's frame, every page must also hold a word
inside the map (a sheet kept for nothing would hold none).
Usage: check_pages.py PLAN.pdf LIST MAP_LEFT MAP_TOP MAP_WIDTH MAP_HEIGHT (mm) [nonempty]"""

import html
import re
import subprocess
import sys

pdf, listing = sys.argv[1], sys.argv[2]
mm = 72 / 25.4
left, top, width, height = (float(v) * mm for v in sys.argv[3:7])
right, bottom = left + width, top + height
nonempty = sys.argv[7:8] == ["nonempty"]

text = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True, capture_output=True).stdout.decode()
pages = text.split("<page ")[1:]
word = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>')
seen = set()
failures = []
slack = 0.15  # pt: the boxes of two lines of one label may touch
for number, page in enumerate(pages, 1):
    boxes = []
    for x0, y0, x1, y1, w in word.findall(page):
        x0, y0, x1, y1 = float(x0), float(y0), float(x1), float(y1)
        w = html.unescape(w)
        seen.add(w)
        inside = x0 < right and x1 > left and y0 < bottom and y1 > top
        if not inside:
            continue
        if x0 < left - slack or x1 > right + slack or y0 < top - slack or y1 > bottom + slack:
            failures.append("page %d: %r cut by the frame" % (number, w))
        boxes.append((x0 + slack, y0 + slack, x1 - slack, y1 - slack, w))
    if nonempty and not boxes:
        failures.append("page %d: nothing on the map" % number)
    boxes.sort()
    for i, a in enumerate(boxes):
        for b in boxes[i + 1:]:
            if b[0] >= a[2]:
                break
            if b[1] < a[3] and a[1] < b[3]:
                failures.append("page %d: %r over %r" % (number, a[4], b[4]))

with open(listing, encoding="cp1251") as f:
    names = [line.split()[0] for line in f.read().splitlines()[1:] if line.strip()]
missing = [n for n in names if n not in seen]
if missing:
    failures.append("not on any page: " + ", ".join(missing))
if not names:
    failures.append("no points in " + listing)
for f in failures[:20]:
    print(f)
print("%s: %d pages, %d points, %d failures" % (pdf, len(pages), len(names), len(failures)))
sys.exit(1 if failures else 0)
